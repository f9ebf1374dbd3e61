#include "ui/scene_file/source_lines.h"

#include <algorithm>

namespace ui::scene_file {

int SourceLines::add(std::string file, int lineCount) {
    const int offset = m_next;
    m_files.push_back(File{std::move(file), offset});
    m_next = offset + lineCount;
    return offset;
}

platform::Error SourceLines::fault(int line, std::string message) const {
    if (m_files.empty()) {
        return platform::Error{std::move(message), "", line};
    }
    if (line <= 0) {
        return platform::Error{std::move(message), m_files.front().name, 0};
    }
    // The file with the highest offset below the line: offsets grow in the order files are added.
    const auto after = std::upper_bound(m_files.begin(), m_files.end(), line,
                                        [](int l, const File& f) { return l <= f.offset; });
    const File& file = *std::prev(after);
    return platform::Error{std::move(message), file.name, line - file.offset};
}

} // namespace ui::scene_file
