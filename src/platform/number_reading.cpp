/*
 * Reads floats and integers from text, either with a locale's symbols or by the fixed XSD
 * spelling. The float readers walk the text with a Cursor, gather digits and an exponent into a
 * Decimal, and leave toFloat to round once at the end. A special value such as infinity is tried
 * after the number in parseFloat but before it in parseXsdFloat. The integer reader uses the same
 * Cursor and sign rules but adds up its value directly. Text that does not fit completely, or a
 * value out of range, gives nullopt.
 */
#include "platform/number_reading.h"

#include "platform/char_conv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Exponents are clamped here: no text is long enough for its digits to make up for more.
constexpr std::int64_t exponentLimit = 1'000'000'000'000;

// Decimal exponents of the first significant digit beyond which a float is infinite or zero.
constexpr std::int64_t overflowMagnitude = 39;
// Both limits refer to the form 0.ddd × 10^n. From n = 40 a value is at least 1e39, above the
// largest float of about 3.4e38; from n = -47 down it is below 1e-47, less than half the smallest
// float of about 1.4e-45. What lies between is left to fromChars.
constexpr std::int64_t underflowMagnitude = -46;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space as .NET number parsing knows it.
bool isNumberWhite(char c) {
    // The range from tab to carriage return also takes in vertical tab and form feed, which
    // isXmlWhite refuses.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isXmlWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename IsWhite>
std::string_view trim(std::string_view text, IsWhite isWhite) {
    while (!text.empty() && isWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads the text of a number from left to right; every match consumes what it matched.
class Cursor {
public:
    // Keeps only a view, so the text must outlive the cursor. Copying a cursor is cheap and is how
    // takeExponent looks ahead without consuming.
    explicit Cursor(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }

    bool take(std::string_view token) {
        // An empty token must not match: with an empty group separator, the loop in parseFloat
        // would otherwise go round forever without moving on.
        if (token.empty())
            return false;
        if (m_rest.starts_with(token)) {
            m_rest.remove_prefix(token.size());
            return true;
        }
        // A no-break space in a format stands for the space people actually type.
        if ((token == "\u00A0" || token == "\u202F") && m_rest.starts_with(' ')) {
            m_rest.remove_prefix(1);
            return true;
        }
        return false;
    }

    // Loops over this test whether a digit is present, not its value, so '0' does not end them.
    std::optional<char> takeDigit() {
        if (m_rest.empty() || !isDigit(m_rest.front()))
            return std::nullopt;
        const char digit = m_rest.front();
        m_rest.remove_prefix(1);
        return digit;
    }

    template <typename IsWhite>
    void skipWhite(IsWhite isWhite) {
        while (!m_rest.empty() && isWhite(m_rest.front()))
            m_rest.remove_prefix(1);
    }

private:
    std::string_view m_rest;
};

// A finite number as read: the value is digits × 10^exponent.
struct Decimal {
    bool negative = false;
    // Leading and trailing zeros may be present, and the digits may all be zero; toFloat strips
    // them.
    std::string digits;
    std::int64_t exponent = 0;
};

enum class Sign { None, Positive, Negative };

Sign takeSign(Cursor& cursor, std::string_view positiveSign, std::string_view negativeSign) {
    // At most one sign is taken. The ASCII hyphen is accepted beside the format's own sign,
    // because a locale may use a different minus character than the one on keyboards.
    if (cursor.take(positiveSign))
        return Sign::Positive;
    if (cursor.take(negativeSign) || cursor.take("-"))
        return Sign::Negative;
    return Sign::None;
}

// "e" or "E", an optional sign and at least one digit; nothing is consumed otherwise.
std::optional<std::int64_t> takeExponent(Cursor& cursor, std::string_view positiveSign,
                                         std::string_view negativeSign) {
    // Works on a copy that replaces the caller's cursor only on success. For "1e" the "e"
    // therefore stays unread, and the caller's end-of-text check rejects the input.
    Cursor attempt = cursor;
    if (!attempt.take("e") && !attempt.take("E"))
        return std::nullopt;
    const Sign sign = takeSign(attempt, positiveSign, negativeSign);
    std::int64_t value = 0;
    bool sawDigit = false;
    while (const auto digit = attempt.takeDigit()) {
        sawDigit = true;
        // Clamping after each digit keeps the product far inside 64 bits, however many digits
        // follow.
        value = std::min(value * 10 + (*digit - '0'), exponentLimit);
    }
    if (!sawDigit)
        return std::nullopt;
    cursor = attempt;
    return sign == Sign::Negative ? -value : value;
}

// Rounds once, directly from the decimal digits to single precision.
std::optional<float> toFloat(const Decimal& number) {
    // With no non-zero digit the exponent is irrelevant, but the sign is kept, so "-0" reads as
    // negative zero.
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return number.negative ? -0.0f : 0.0f;
    const auto last = number.digits.find_last_not_of('0');
    const std::string_view significant =
        std::string_view(number.digits).substr(first, last - first + 1);
    const auto trailingZeros = static_cast<std::int64_t>(number.digits.size() - last - 1);
    const auto size = static_cast<std::int64_t>(significant.size());
    // The number is 0.significant × 10^magnitude.
    const std::int64_t magnitude = size + trailingZeros + number.exponent;
    if (magnitude > overflowMagnitude)
        return std::nullopt;
    if (magnitude < underflowMagnitude)
        return number.negative ? -0.0f : 0.0f;

    std::string text(significant);
    text += 'e';
    // The text has no decimal point, so the exponent is lowered by the number of digits: "123"
    // with magnitude 3 becomes "123e0".
    text += std::to_string(magnitude - size);
    float value = 0;
    const auto [end, error] = fromChars(text.data(), text.data() + text.size(), value);
    // This error covers both too large and too small values; the magnitude tells them apart. Too
    // large fails, too small becomes zero with the sign applied below.
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

std::optional<float> parseSpecialFloat(std::string_view text, const NumberFormat& format) {
    const std::string_view trimmed = trim(text, isNumberWhite);
    const auto is = [&](std::string_view candidate, std::string_view expected) {
        // A format text that is empty never matches, so blank input is not taken for a special
        // value.
        return !expected.empty() && candidate == expected;
    };
    const auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (prefix.empty() || trimmed.size() < prefix.size() ||
            trimmed.substr(0, prefix.size()) != prefix)
            return std::nullopt;
        return trimmed.substr(prefix.size());
    };
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    // The complete texts are compared before any sign is split off, since a format's negative
    // infinity need not be its minus sign followed by its infinity.
    if (is(trimmed, format.positiveInfinity))
        return infinity;
    if (is(trimmed, format.negativeInfinity))
        return -infinity;
    if (is(trimmed, format.nan))
        return nan;
    if (const auto rest = after(format.positiveSign)) {
        if (is(*rest, format.positiveInfinity))
            return infinity;
        if (is(*rest, format.nan))
            return nan;
        // Once a plus sign has matched, the minus forms are not tried.
        return std::nullopt;
    }
    // Accepts the format's minus and the ASCII hyphen, as takeSign does for ordinary numbers. A
    // sign before not-a-number is allowed and has no effect.
    for (const std::string_view minus :
         {std::string_view(format.negativeSign), std::string_view("-")}) {
        const auto rest = after(minus);
        if (rest && is(*rest, format.positiveInfinity))
            return -infinity;
        if (rest && is(*rest, format.nan))
            return nan;
    }
    return std::nullopt;
}

} // namespace

std::optional<float> parseFloat(std::string_view text, const NumberFormat& format) {
    // With the invariant format "1,234.5" gathers the digits "12345" and one fraction digit, so
    // the exponent is -1. Group sizes are not checked: "1,2,3" reads as 123.
    Cursor cursor(text);
    cursor.skipWhite(isNumberWhite);
    Decimal number;
    number.negative = takeSign(cursor, format.positiveSign, format.negativeSign) == Sign::Negative;

    bool sawDigit = false;
    bool sawDecimalSeparator = false;
    std::int64_t fractionDigits = 0;
    while (true) {
        if (const auto digit = cursor.takeDigit()) {
            sawDigit = true;
            number.digits += *digit;
            if (sawDecimalSeparator)
                ++fractionDigits;
        } else if (!sawDecimalSeparator && cursor.take(format.decimalSeparator)) {
            sawDecimalSeparator = true;
        } else if (!sawDigit || sawDecimalSeparator || !cursor.take(format.groupSeparator)) {
            // Group separators are skipped only between the first digit and the decimal one.
            break;
        }
    }
    if (sawDigit) {
        const std::int64_t exponent =
            takeExponent(cursor, format.positiveSign, format.negativeSign).value_or(0);
        cursor.skipWhite(isNumberWhite);
        if (cursor.atEnd()) {
            number.exponent = exponent - fractionDigits;
            // A number that is too large fails here at once, without being tried as a special
            // text.
            return toFloat(number);
        }
    }
    // Starts again from the whole text, because the cursor may already have consumed a sign that
    // belongs to a special value.
    return parseSpecialFloat(text, format);
}

std::optional<float> parseInvariantFloat(std::string_view text) {
    // Built on the first call and shared by later ones.
    static const NumberFormat format = NumberFormat::invariant();
    return parseFloat(text, format);
}

std::optional<float> parseXsdFloat(std::string_view text) {
    // The white space is removed first, so any left inside the text, as in "- 1", makes the
    // reading fail.
    const std::string_view trimmed = trim(text, isXmlWhite);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (trimmed == "INF" || trimmed == "+INF")
        return infinity;
    if (trimmed == "-INF")
        return -infinity;
    if (trimmed == "NaN")
        return std::numeric_limits<float>::quiet_NaN();

    Cursor cursor(trimmed);
    Decimal number;
    number.negative = takeSign(cursor, "+", "-") == Sign::Negative;
    bool sawDigit = false;
    while (const auto digit = cursor.takeDigit()) {
        sawDigit = true;
        number.digits += *digit;
    }
    std::int64_t fractionDigits = 0;
    if (cursor.take(".")) {
        while (const auto digit = cursor.takeDigit()) {
            sawDigit = true;
            number.digits += *digit;
            ++fractionDigits;
        }
    }
    // A digit on either side of the point is enough: ".5" and "5." pass, "." and "+" do not.
    if (!sawDigit)
        return std::nullopt;
    // A missing exponent counts as 0. A broken one such as "e+" stays unread and fails the check
    // below.
    const std::int64_t exponent = takeExponent(cursor, "+", "-").value_or(0);
    if (!cursor.atEnd())
        return std::nullopt;
    number.exponent = exponent - fractionDigits;
    return toFloat(number);
}

std::optional<std::int32_t> parseInteger(std::string_view text, const NumberFormat& format) {
    Cursor cursor(text);
    cursor.skipWhite(isNumberWhite);
    const bool negative =
        takeSign(cursor, format.positiveSign, format.negativeSign) == Sign::Negative;
    // Accumulated as a negative number, whose range holds the most negative 32-bit value.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    bool sawDigit = false;
    while (const auto digit = cursor.takeDigit()) {
        sawDigit = true;
        value = value * 10 - (*digit - '0');
        // Checked after every digit, so the value never gets far past the 32-bit range and the
        // multiplication cannot overflow 64 bits.
        if (value < lowest)
            return std::nullopt;
    }
    cursor.skipWhite(isNumberWhite);
    // Group separators, decimal separators and exponents are not read here, so they are left over
    // and make the text fail.
    if (!sawDigit || !cursor.atEnd())
        return std::nullopt;
    // "-2147483648" fits, but 2147483648 is one more than the largest 32-bit value.
    if (!negative && value == lowest)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? value : -value);
}

} // namespace platform
