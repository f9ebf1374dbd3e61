#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ui::scene_file {

// Maps byte offsets of a text to line numbers, counting from 1.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    // The line holding the byte at offset; offsets past the end give the last line.
    int lineAt(std::size_t offset) const;

    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }

private:
    // Whether the byte at offset lies on the line of that index (0 for the first line).
    bool holds(std::size_t line, std::size_t offset) const;

    std::vector<std::size_t> m_lineStarts;
    // The index of the line found last. A reader asks in file order, mostly about that line or
    // the next, so those two are looked at before searching all lines.
    mutable std::size_t m_lastLine = 0;
};

} // namespace ui::scene_file
