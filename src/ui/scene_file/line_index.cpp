/*
 * Records where each line starts, then finds an offset's line by trying the last answer, the line
 * after it and finally a binary search.
 */
#include "ui/scene_file/line_index.h"

#include <algorithm>

namespace ui::scene_file {

LineIndex::LineIndex(std::string_view text) {
    m_lineStarts.push_back(0);
    for (auto newline = text.find('\n'); newline != std::string_view::npos;
         newline = text.find('\n', newline + 1)) {
        // "ab", a newline and "c" give the starts 0 and 3; a final newline opens one more, empty
        // line.
        m_lineStarts.push_back(newline + 1);
    }
}

bool LineIndex::holds(std::size_t line, std::size_t offset) const {
    return m_lineStarts[line] <= offset &&
           (line + 1 == m_lineStarts.size() || offset < m_lineStarts[line + 1]);
}

int LineIndex::lineAt(std::size_t offset) const {
    if (!holds(m_lastLine, offset)) {
        if (m_lastLine + 1 < m_lineStarts.size() && holds(m_lastLine + 1, offset)) {
            ++m_lastLine;
        } else {
            const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
            // The first start is 0, so upper_bound never returns begin and the subtraction cannot
            // wrap.
            m_lastLine = static_cast<std::size_t>(next - m_lineStarts.begin()) - 1;
        }
    }
    return static_cast<int>(m_lastLine) + 1;
}

} // namespace ui::scene_file
