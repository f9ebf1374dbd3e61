#pragma once

#include "platform/number_format.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Reading numbers follows the rules of .NET's float.Parse with NumberStyles.Float and
// AllowThousands, rounded correctly to single precision:
//   [white][sign]digits[groups][.digits][(e|E)[sign]digits][white]
// - white space is tab, line feed, vertical tab, form feed, carriage return and space;
// - the sign is the format's positive or negative sign with no space after it; an ASCII
//   hyphen-minus is accepted as negative sign in every format;
// - digits are ASCII; the integer part or the fraction may be empty but not both;
// - a group separator is skipped anywhere after the first digit and before the decimal
//   separator (so with the invariant format "1,5" reads 15 and "12,34.5" reads 1234.5); one
//   before any digit or after the decimal separator fails. A no-break space in the format also
//   matches a plain space;
// - the infinity and not-a-number texts of the format are accepted with white space around,
//   compared exactly, letter case included; either sign may precede the positive infinity or the
//   not-a-number text ("+Infinity", "-NaN", "-∞" where the format's minus is another character);
// - a finite number whose value rounds beyond the largest float fails; tiny values underflow to
//   zero or a denormal; "-0" reads as negative zero.
// Empty text, white space alone and any other text fail.

// A number typed by the user, always in the invariant format.
[[nodiscard]] std::optional<float> parseInvariantFloat(std::string_view text);

// A decimal number in the given format, by the rules above (article picture sizes).
[[nodiscard]] std::optional<float> parseFloat(std::string_view text, const NumberFormat& format);

// The XML Schema float lexical form used by data files: white space (space, tab, carriage return,
// line feed) around, optional "+" or "-", digits with an optional "." and fraction, optional
// exponent; "INF", "+INF", "-INF" and "NaN" exactly. No group separators. A finite value beyond
// single precision fails, because it can only be an error in the data.
[[nodiscard]] std::optional<float> parseXsdFloat(std::string_view text);

// A whole number in the given format: [white][sign]digits[white], as .NET's int.Parse with
// NumberStyles.Integer. A value outside 32 bits fails.
[[nodiscard]] std::optional<std::int32_t> parseInteger(std::string_view text,
                                                       const NumberFormat& format);

} // namespace platform
