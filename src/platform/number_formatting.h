#pragma once

#include "platform/number_format.h"

#include <string>

namespace platform {

// The pattern "{0:0.00}": the exact value is rounded to 7 significant digits (an exact tie goes
// to the even digit), then to two decimals with halves away from zero. At least one integer
// digit, exactly two decimals, the format's decimal separator and negative sign, no group
// separators. A value that rounds to zero, negative zero included, shows "0.00" without a sign.
// Infinities and not-a-number show the format's texts.
[[nodiscard]] std::string formatFixed2(float value, const NumberFormat& format);

// The general format with 7 significant digits (.NET's "G7"): rounded as formatFixed2's first
// step, without trailing zeros or group separators; scientific form ("1E+07", "1.5E-05", at
// least two exponent digits, the format's signs) when the decimal exponent is at least 7 or
// below -4. Zero shows "0" without a sign; infinities and not-a-number show the format's texts.
[[nodiscard]] std::string formatGeneral(float value, const NumberFormat& format);

// A whole number with its digits in groups of three (.NET's "N0"): rounded to a whole, halves
// away from zero, with the format's group separator and negative sign. A value that rounds to
// zero shows "0" without a sign; infinities and not-a-number show the format's texts.
[[nodiscard]] std::string formatWholeGrouped(double value, const NumberFormat& format);

} // namespace platform
