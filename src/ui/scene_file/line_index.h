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
    std::vector<std::size_t> m_lineStarts;
};

} // namespace ui::scene_file
