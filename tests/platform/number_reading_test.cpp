/*
 * Tests the readers that turn text into floats and 32-bit integers, each returning an empty
 * optional when the text is refused. The float readers differ in which separators and special
 * texts they take, but share the range rule: too large fails, too small becomes a zero. Float
 * cases go through expectReads, which also compares the sign of zero.
 */
#include "platform/number_reading.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::NumberFormat;

// One input and its expected result, shared by the tests of all three float readers.
struct FloatCase {
    std::string text;
    std::optional<float> expected; // Absent: the read fails.
};

// Compares one result with its case. A failed assertion returns from this helper only, so the
// calling loop goes on with the next case.
void expectReads(const std::optional<float>& actual, const FloatCase& c) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    ASSERT_EQ(actual.has_value(), c.expected.has_value());
    if (!c.expected)
        return;
    // NaN is unequal to itself, so it needs its own check; its sign is not compared.
    if (std::isnan(*c.expected)) {
        EXPECT_TRUE(std::isnan(*actual));
        return;
    }
    EXPECT_EQ(*actual, *c.expected);
    // Needed because -0.0f == 0.0f holds, so the comparison above would accept a lost minus sign.
    EXPECT_EQ(std::signbit(*actual), std::signbit(*c.expected));
}

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Group separators are skipped once a digit has been read, wherever they stand in the integer
// part. "1,5" is therefore 15 and not one and a half, and "1,,5," is 15 as well. White space
// around the number is ignored.
TEST(ParseInvariantFloat, AcceptsTheTypedForms) {
    const FloatCase cases[] = {
        {"170", 170.0f},
        {" 70 ", 70.0f},
        {"\t99.96\r\n", 99.96f},
        {"+5", 5.0f},
        {"-5", -5.0f},
        {"-0", -0.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"007.250", 7.25f},
        {"1e3", 1000.0f},
        {"1.5E-2", 0.015f},
        {"2e+1", 20.0f},
        {"1,5", 15.0f},
        {"12,34.5", 1234.5f},
        {"1,000,000", 1e6f},
        {"1,,5,", 15.0f},
        {"1,.5", 1.5f},
        {"1,5e1", 150.0f},
        {"Infinity", infinity},
        {"-Infinity", -infinity},
        {" NaN ", nan},
        {"+Infinity", infinity},
        {"-NaN", nan},
    };
    for (const FloatCase& c : cases)
        expectReads(platform::parseInvariantFloat(c.text), c);
}

TEST(ParseInvariantFloat, RefusesOtherText) {
    // A comma is refused before the first digit and after the decimal point, and the special texts
    // must match in case. The last entry is a single string: C2 A0 is a no-break space in UTF-8,
    // and the literal is split there because a hex escape would otherwise swallow the zeros that
    // follow.
    for (const std::string text : {"",
                                   "   ",
                                   "abc",
                                   ",5",
                                   "-,5",
                                   "1.5,3",
                                   ".5,",
                                   "1.2.3",
                                   "1 2",
                                   "- 5",
                                   "+-5",
                                   "1e",
                                   "1e+",
                                   "e5",
                                   ".",
                                   "+",
                                   "-",
                                   "0x10",
                                   "1f",
                                   "5%",
                                   "inf",
                                   "infinity",
                                   "INFINITY",
                                   "nan",
                                   "+nan",
                                   "∞",
                                   "- Infinity",
                                   "Infinity5",
                                   "٣",
                                   "1\xC2\xA0"
                                   "000"}) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_FALSE(platform::parseInvariantFloat(text).has_value());
    }
}

// The text has to be rounded straight to float. 16777217 lies midway between 16777216 and 16777218
// and goes to the even significand, as 16777219 goes to 16777220. The entries with 400 zeros show
// that long runs of zeros use up no precision, and that the exponent is applied before the range
// is judged: 1e-401 times 1e401 is 1.
TEST(ParseInvariantFloat, RoundsOnceToSinglePrecision) {
    const FloatCase cases[] = {
        // Through double this would first become the tie 1 + 2^-24 and then round down to 1.
        {"1.0000000596046447753906251", 1.00000012f},
        {"1.000000059604644775390625", 1.0f}, // An exact tie goes to the even neighbour.
        {"16777217", 16777216.0f},
        {"16777219", 16777220.0f},
        {"0.1", 0.1f},
        {std::string(400, '0') + "1.5", 1.5f},
        {"0." + std::string(400, '0') + "1e401", 1.0f},
    };
    for (const FloatCase& c : cases)
        expectReads(platform::parseInvariantFloat(c.text), c);
}

// The 39-digit integer is the midpoint between FLT_MAX and 2^128, the first value that would round
// to infinity, so the read fails. "1,000e36" fails as 1e39, once its comma is skipped. Results too
// small for a float become zero and keep their sign. Exponents with twenty digits must not
// overflow while being read, and a zero stays zero under any exponent.
TEST(ParseInvariantFloat, FailsBeyondSinglePrecisionAndUnderflowsToZero) {
    const FloatCase cases[] = {
        {"3.4028235e38", FLT_MAX},
        {"3.4028235677e38", FLT_MAX}, // Just below the point where rounding reaches infinity.
        {"340282356779733661637539395458142568448", std::nullopt},
        {"3.5e38", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1,000e36", std::nullopt},
        {"1e-45", 1e-45f},
        {"1e-46", 0.0f},
        {"-1e-50", -0.0f},
        {"1e-99999999999999999999", 0.0f},
        {"0e99999", 0.0f},
    };
    for (const FloatCase& c : cases)
        expectReads(platform::parseInvariantFloat(c.text), c);
}

// The same text changes meaning with the format: "1.5" is 15 in Azerbaijani, where the point
// groups digits. An ordinary space is accepted where the format groups with a no-break space, and
// the ASCII hyphen is accepted beside U+2212, also before the infinity sign.
TEST(ParseFloat, ReadsTheSeparatorsAndTextsOfTheFormat) {
    const NumberFormat azerbaijani{",", ".", "-", "+", "∞", "-∞", "NaN"};
    const NumberFormat russian{",", "\u00A0", "-", "+", "∞", "-∞", "не\u00A0число"};
    const NumberFormat swedish{",", "\u00A0", "\u2212", "+", "∞", "\u2212∞", "NaN"};
    const struct {
        // Refers to the formats declared above, which outlive the array.
        const NumberFormat& format;
        FloatCase c;
    } cases[] = {
        {azerbaijani, {"1,5", 1.5f}},
        {azerbaijani, {"1.5", 15.0f}},
        {azerbaijani, {"1.000,25", 1000.25f}},
        {azerbaijani, {"1,5.0", std::nullopt}},
        {azerbaijani, {"∞", infinity}},
        {azerbaijani, {"-∞", -infinity}},
        {azerbaijani, {"Infinity", std::nullopt}},
        {russian, {"1\u00A0000,5", 1000.5f}},
        {russian, {"1 000,5", 1000.5f}},
        {russian, {"НЕ\u00A0ЧИСЛО", std::nullopt}}, // Only ASCII letters compare without case.
        {russian, {"не\u00A0число", nan}},
        {swedish, {"\u22123,5", -3.5f}},
        {swedish, {"-3,5", -3.5f}},
        {swedish, {"1e\u22121", 0.1f}},
        {swedish, {"\u2212∞", -infinity}},
        {swedish, {"-∞", -infinity}},
        {swedish, {"+∞", infinity}},
    };
    for (const auto& [format, c] : cases)
        expectReads(platform::parseFloat(c.text, format), c);
}

// This form does not depend on a locale: the point is the only separator, so "1,5" fails instead
// of reading as 15. Infinity is spelled INF, with an optional sign, while NaN takes none. Range
// handling matches the other readers, with 1e39 failing and 1e-50 giving 0.
TEST(ParseXsdFloat, ReadsTheXmlSchemaLexicalForm) {
    const FloatCase cases[] = {
        {"1.5", 1.5f},
        {" \t2.5\r\n", 2.5f},
        {"-0.5", -0.5f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E-3", 0.001f},
        {"-0", -0.0f},
        {"INF", infinity},
        {"+INF", infinity},
        {"-INF", -infinity},
        {"NaN", nan},
        {" INF ", infinity},
        {"1e-50", 0.0f},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1,5", std::nullopt},
        {"Infinity", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"-NaN", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"- 1", std::nullopt},
        {"1e39", std::nullopt},
        {"12kg", std::nullopt},
        {"\v1", std::nullopt}, // Vertical tab is no XML white space.
    };
    for (const FloatCase& c : cases)
        expectReads(platform::parseXsdFloat(c.text), c);
}

// Only white space around the text, one sign and digits are accepted; group separators, decimals
// and exponents are refused, even where the value is whole, as in "1.0" and "1e3". A number one
// past either limit gives nullopt and does not wrap around.
TEST(ParseInteger, ReadsThirtyTwoBitWholeNumbers) {
    const NumberFormat invariant = NumberFormat::invariant();
    // With U+2212 as the minus sign of the format, the ASCII hyphen has to work as well.
    const NumberFormat swedish{",", "\u00A0", "\u2212", "+", "∞", "\u2212∞", "NaN"};
    const struct {
        std::string text;
        // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
        // int, so negating that literal would give a wider type.
        std::optional<std::int32_t> expected;
        const NumberFormat& format;
    } cases[] = {
        {"0", 0, invariant},
        {" 42 ", 42, invariant},
        {"-7", -7, invariant},
        {"+7", 7, invariant},
        {"007", 7, invariant},
        {"2147483647", 2147483647, invariant},
        {"-2147483648", -2147483647 - 1, invariant},
        {"2147483648", std::nullopt, invariant},
        {"-2147483649", std::nullopt, invariant},
        {"99999999999999999999", std::nullopt, invariant},
        {"", std::nullopt, invariant},
        {" ", std::nullopt, invariant},
        {"-", std::nullopt, invariant},
        {"1.0", std::nullopt, invariant},
        {"1,000", std::nullopt, invariant},
        {"12a", std::nullopt, invariant},
        {"- 1", std::nullopt, invariant},
        {"1e3", std::nullopt, invariant},
        {"\u22123", -3, swedish},
        {"-3", -3, swedish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(platform::parseInteger(c.text, c.format), c.expected);
    }
}

} // namespace
