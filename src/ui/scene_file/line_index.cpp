#include "ui/scene_file/line_index.h"

#include <algorithm>

namespace ui::scene_file {

LineIndex::LineIndex(std::string_view text) {
    m_lineStarts.push_back(0);
    for (auto newline = text.find('\n'); newline != std::string_view::npos;
         newline = text.find('\n', newline + 1)) {
        m_lineStarts.push_back(newline + 1);
    }
}

int LineIndex::lineAt(std::size_t offset) const {
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<int>(next - m_lineStarts.begin());
}

} // namespace ui::scene_file
