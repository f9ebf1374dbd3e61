#include "ui/scene_file/line_index.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ui::scene_file {
namespace {

TEST(LineIndex, NamesTheLineOfEachOffsetAskedInAnyOrder) {
    // Line 1 "ab", line 2 empty, line 3 "cde", line 4 empty after the last newline.
    const LineIndex index("ab\n\ncde\n");
    EXPECT_EQ(index.lineCount(), 4);
    // In file order first, then back and forth, near and far.
    const std::vector<std::pair<std::size_t, int>> asked = {
        {0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {7, 3}, {8, 4}, {100, 4},
        {5, 3}, {0, 1}, {4, 3}, {3, 2}, {2, 1}, {8, 4}, {6, 3}, {1, 1}};
    for (const auto& [offset, line] : asked) {
        EXPECT_EQ(index.lineAt(offset), line) << "offset " << offset;
    }
}

TEST(LineIndex, ATextWithoutNewlinesIsOneLine) {
    for (const std::string_view text : {"", "abc"}) {
        const LineIndex index(text);
        EXPECT_EQ(index.lineCount(), 1);
        EXPECT_EQ(index.lineAt(0), 1);
        EXPECT_EQ(index.lineAt(text.size()), 1);
    }
}

} // namespace
} // namespace ui::scene_file
