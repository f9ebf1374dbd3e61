/*
 * Pins the exact text the platform's number formatters give: two fixed decimals, a general form of
 * at most seven significant digits, and whole numbers in groups of three. Each table row sends one
 * value through one formatter with a NumberFormat and compares the whole string. The invariant
 * format is used to check the digits; two local formats with a decimal comma check that
 * separators, signs and special texts come from the format and not from the formatter.
 */
#include "platform/number_formatting.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::NumberFormat;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Decimal separator, group separator and minus sign come first; the last three texts stand for
// infinity, negative infinity and NaN. Negative infinity has a text of its own.
const NumberFormat azerbaijani{",", ".", "-", "+", "∞", "-∞", "NaN"};

struct FormatCase {
    float value;
    const char* expected;
};

// The body mass index as the calculator computes it, in single precision throughout.
float bodyMassIndex(float heightCm, float weightKg) {
    // The square is taken in float as well. For 180 cm, 1.8f lies just under 1.8, so its square is
    // a little under 3.24 and 81 kg gives slightly more than 25. A height of 0 divides by zero,
    // which gives infinity, or NaN when the weight is 0 too.
    const float metres = heightCm / 100.0f;
    return weightKg / (metres * metres);
}

// Seven digits can run out before the hundredths: 123456.25 becomes 123456.3 first and is then
// padded to 123456.30. The sign is decided after rounding, so -0.005 gives -0.01 but -0.004 gives
// 0.00.
TEST(FormatFixed2, RoundsInDecimalToSevenDigitsThenToHundredths) {
    const FormatCase cases[] = {
        {24.224f, "24.22"},
        {2.675f, "2.68"},  // 2.67499995... is 2.675000 at seven digits.
        {0.125f, "0.13"},  // Halves go away from zero.
        {0.005f, "0.01"},  // 0.00499999988... is 0.005000000 at seven digits.
        {9.995f, "10.00"}, // The carry reaches a new integer digit.
        {0.0049f, "0.00"},
        {1e-3f, "0.00"},
        {16.0f, "16.00"},
        {18.5f, "18.50"},
        {0.0f, "0.00"},
        {1e10f, "10000000000.00"},
        {123456789.0f, "123456800.00"},
        // Exact ties at the seventh digit go away from zero too.
        {123456.25f, "123456.30"},
        {1234568.5f, "1234569.00"},
        {65747.125f, "65747.13"},
        {-65747.125f, "-65747.13"},
        {FLT_MAX, "340282300000000000000000000000000000000.00"},
        {std::numeric_limits<float>::denorm_min(), "0.00"},
        {-1.5f, "-1.50"},
        {-0.005f, "-0.01"},
        {-0.004f, "0.00"},
        {-0.0f, "0.00"},
        {infinity, "Infinity"},
        {-infinity, "-Infinity"},
        {nan, "NaN"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(platform::formatFixed2(c.value, NumberFormat::invariant()), c.expected);
    }
}

TEST(FormatFixed2, ShowsBodyMassIndicesAsTheCalculatorComputesThem) {
    // A height of 200 makes the divisor exactly 4, so 160.04 kg must show as 40.01.
    const struct {
        float height;
        float weight;
        const char* expected;
    } cases[] = {
        {200, 64, "16.00"},  {200, 74, "18.50"},      {200, 99.96f, "24.99"}, {200, 100, "25.00"},
        {200, 160, "40.00"}, {200, 160.04f, "40.01"}, {170, 70, "24.22"},     {180, 81, "25.00"},
        {0, 70, "Infinity"}, {0, 0, "NaN"},           {200, -64, "-16.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(
            platform::formatFixed2(bodyMassIndex(c.height, c.weight), NumberFormat::invariant()),
            c.expected);
    }
    // The row above prints 25.00 for this index although the float is greater, so the printed text
    // does not tell on which side of 25 a value lies.
    EXPECT_GT(bodyMassIndex(180, 81), 25.0f);
}

// Two-decimal output is not grouped: -1234567 has no dots although this format has a group
// separator.
TEST(FormatFixed2, UsesTheSeparatorAndTextsOfTheFormat) {
    const FormatCase cases[] = {
        {24.224f, "24,22"}, {-1234567.0f, "-1234567,00"}, {infinity, "∞"}, {-infinity, "-∞"},
        {nan, "NaN"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(platform::formatFixed2(c.value, azerbaijani), c.expected);
    }
}

// Plain notation runs from 0.0001 up to 9999999; outside it the exponent form takes over, with at
// least two exponent digits. Trailing zeros are dropped, so 72.5 stays 72.5.
TEST(FormatGeneral, WritesAtMostSevenSignificantDigits) {
    const FormatCase cases[] = {
        {170.0f, "170"},
        {72.5f, "72.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {-2.5f, "-2.5"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {9999999.5f, "1E+07"}, // Rounding to seven digits moves the exponent.
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {FLT_MAX, "3.402823E+38"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {-1.5e-7f, "-1.5E-07"},
        {infinity, "Infinity"},
        {-infinity, "-Infinity"},
        {nan, "NaN"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(platform::formatGeneral(c.value, NumberFormat::invariant()), c.expected);
    }
}

TEST(FormatGeneral, UsesTheSeparatorSignsAndTextsOfTheFormat) {
    const NumberFormat swedish{",", "\u00A0", "\u2212", "+", "∞", "\u2212∞", "NaN"};
    EXPECT_EQ(platform::formatGeneral(72.5f, azerbaijani), "72,5");
    EXPECT_EQ(platform::formatGeneral(1.5e-7f, azerbaijani), "1,5E-07");
    EXPECT_EQ(platform::formatGeneral(-1.5e-7f, swedish), "\u22121,5E\u221207");
    EXPECT_EQ(platform::formatGeneral(-infinity, azerbaijani), "-∞");
}

// The value 1e21 is beyond any 64-bit integer, so the digits cannot come from a conversion to one.
TEST(FormatWholeGrouped, RoundsHalvesAwayFromZeroAndGroupsThreeDigits) {
    const NumberFormat swedish{",", "\u00A0", "\u2212", "+", "∞", "\u2212∞", "NaN"};
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0"},
        {-0.4, "0"}, // no sign on a value that rounds to zero
        {0.5, "1"},
        {-2.5, "\u22123"},
        {999.4, "999"},
        {2601.5, "2\u00A0602"},
        {-1234567.0, "\u22121\u00A0234\u00A0567"},
        {1e21, "1\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(platform::formatWholeGrouped(c.value, swedish), c.expected);
    }
}

} // namespace
