/*
 * Pins how the scene file's value readers treat blanks: space, tab, carriage return and newline
 * are dropped around a value and around an item of a comma list, while text that is blank
 * throughout, or that goes on after a complete value, yields no value. splitWords is held to the
 * same blanks as separators.
 */
#include "ui/scene_file/value_syntax.h"

#include <gtest/gtest.h>

namespace ui::scene_file {
namespace {

TEST(ValueSyntax, TakesBlanksAroundAValueOrAListItemAndNothingElse) {
    EXPECT_EQ(readBool(" \t true\r\n"), true);
    EXPECT_EQ(readInt32("\n-12 "), -12);
    EXPECT_EQ(readFloat(" 2.5\t"), 2.5f);
    EXPECT_EQ(readColor(" #29C564 "), (Color{0x29, 0xC5, 0x64, 255}));
    EXPECT_EQ(readColor(" 41, 197 ,100,\t255 "), (Color{41, 197, 100, 255}));
    EXPECT_EQ(readDrawMode(" tiled\n"), DrawMode::Tiled);
    EXPECT_EQ(readPadding(" 1, 2 ,3 ,4 "), (Padding{1, 2, 3, 4}));
    for (const std::string_view blank : {"", " ", " \t\r\n"}) {
        EXPECT_FALSE(readBool(blank)) << '"' << blank << '"';
        EXPECT_FALSE(readByte(blank)) << '"' << blank << '"';
        EXPECT_FALSE(readFloat(blank)) << '"' << blank << '"';
        EXPECT_FALSE(readColor(blank)) << '"' << blank << '"';
        EXPECT_FALSE(readDrawMode(blank)) << '"' << blank << '"';
    }
    EXPECT_FALSE(readInt32("1 2"));
    EXPECT_FALSE(readBool("true x"));
    EXPECT_FALSE(readColor("#29C564 x"));
    // The third item is blank, so the whole colour is refused rather than that channel being read
    // as 0.
    EXPECT_FALSE(readColor("41,197, ,255"));
}

TEST(ValueSyntax, SplitsAListAtEveryRunOfBlanks) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(splitWords(""), Words{});
    EXPECT_EQ(splitWords(" \t\r\n"), Words{});
    EXPECT_EQ(splitWords("one"), Words{"one"});
    EXPECT_EQ(splitWords("\tone  two\r\nthree "), (Words{"one", "two", "three"}));
}

} // namespace
} // namespace ui::scene_file
