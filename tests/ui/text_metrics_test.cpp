/*
 * Checks the approximate text metrics against sizes worked out by hand from the font size: a table
 * of texts with and without a wrap width, then bold text and an extremely small font.
 */
#include "ui/text_metrics.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ApproximateTextMetrics, MeasuresLinesAndWrapsAtWords) {
    // Font size 10: characters 5 wide, lines 12 high; a wrap width of 50 holds 10 characters.
    struct Case {
        const char* name;
        std::string text;
        std::optional<float> wrap;
        Size expected;
    };
    // "Məhsul qida dəyəri" shows the wrapping: joining either pair of neighbours takes 11
    // characters, so each word gets a line, 6 x 5 = 30 wide and 3 x 12 = 36 high.
    const Case cases[] = {
        {"empty is one line", "", std::nullopt, {0, 12}},
        {"one line", "Vitanor", std::nullopt, {35, 12}},
        {"letters, not bytes", "Gündəlik", std::nullopt, {40, 12}},
        {"line breaks", "ab\nabcd", std::nullopt, {20, 24}},
        {"fits", "Vitanor", 50.0f, {35, 12}},
        {"words move whole", "Məhsul qida dəyəri", 50.0f, {30, 36}},
        {"a long word breaks", "abcdefghijklmnopqrstuvwxy", 50.0f, {50, 36}},
        {"a long word after a short one", "ab abcdefghijkl", 50.0f, {50, 36}},
    };
    const ApproximateTextMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(metrics.measure(c.text, TextStyle{10, false}, c.wrap), c.expected);
    }
    // Bold is a tenth wider: 2 x 5.5 = 11.
    EXPECT_EQ(metrics.measure("ab", TextStyle{10, true}, std::nullopt).width, 11);
}

TEST(ApproximateTextMetrics, ATinyFontInAWideLabelFitsTheWholeTextOnOneLine) {
    // About 2e32 characters fit this width, more than a 64-bit integer can count.
    const Size size = ApproximateTextMetrics().measure("ab cd", TextStyle{1e-30f, false}, 100.0f);
    EXPECT_FLOAT_EQ(size.height, 1.2e-30f);
    EXPECT_FLOAT_EQ(size.width, 2.5e-30f);
}

} // namespace
} // namespace ui
