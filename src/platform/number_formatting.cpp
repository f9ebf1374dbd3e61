/*
 * Turns floats and doubles into text using the symbols of a NumberFormat. Each formatter first
 * lets specialText answer for infinities and not-a-number, then handles zero apart so that it
 * carries no sign. The two float formatters share roundToSignificant, which yields seven decimal
 * digits and an exponent, and from there they only cut, pad and join digit strings. Digits are
 * produced from the absolute value, and the format's own negative sign is put in front.
 */
#include "platform/number_formatting.h"

#include "platform/char_conv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr int significantDigits = 7;

// |value| rounded to 7 significant digits: d.dddddd × 10^exponent.
struct Rounded {
    std::string digits; // Exactly 7 digits, the first non-zero.
    int exponent = 0;
};

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    // Carries from the last digit leftwards: "1299" becomes "1300". When every digit was 9, or the
    // string is empty, the loop ends and a leading 1 is added, so "99" becomes "100" and ""
    // becomes "1".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds the exact binary value once, in decimal, halves away from zero. Every float has a finite
// decimal expansion of at most 112 significant digits, so 120 digits hold it exactly and the digit
// after the seventh decides.
Rounded roundToSignificant(float value) {
    constexpr int exactDigits = 120;
    char text[exactDigits + 16];
    // In scientific form the precision counts digits after the point, so 119 of them plus the
    // leading one make 120; the 16 spare characters hold the point and the exponent part.
    const auto result = toChars(text, text + sizeof text, static_cast<double>(std::fabs(value)),
                                std::chars_format::scientific, exactDigits - 1);
    const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
    const auto e = written.find('e');
    const std::string all =
        std::string(written.substr(0, 1)) + std::string(written.substr(2, e - 2));
    Rounded rounded;
    rounded.digits = all.substr(0, significantDigits);
    rounded.exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    if (all[significantDigits] >= '5') {
        increment(rounded.digits);
        // A carry through seven nines leaves eight digits, "10000000"; dropping the last zero and
        // raising the exponent keeps the value and the length of 7.
        if (rounded.digits.size() > significantDigits) {
            rounded.digits.pop_back();
            ++rounded.exponent;
        }
    }
    return rounded;
}

// Returns a pointer into `format`, so it is valid only as long as that object, or null when the
// value is finite and the caller must format it.
const std::string* specialText(double value, const NumberFormat& format) {
    if (std::isnan(value))
        return &format.nan;
    if (std::isinf(value))
        return value > 0 ? &format.positiveInfinity : &format.negativeInfinity;
    return nullptr;
}

} // namespace

std::string formatFixed2(float value, const NumberFormat& format) {
    if (const std::string* text = specialText(static_cast<double>(value), format))
        return *text;
    std::string hundredths;
    if (value != 0) {
        const Rounded rounded = roundToSignificant(value);
        // Digit i of rounded.digits stands for 10^(exponent - i); hundredths are kept.
        const int kept = rounded.exponent + 3;
        if (kept >= 0) {
            if (kept >= significantDigits) {
                hundredths = rounded.digits +
                             std::string(static_cast<std::size_t>(kept - significantDigits), '0');
            } else {
                const auto count = static_cast<std::size_t>(kept);
                hundredths = rounded.digits.substr(0, count);
                // This second rounding works on the seven digits, not on the exact value:
                // 1234.565f is stored as 1234.56494..., becomes "1234565" and then 1234.57. With
                // `kept` 0, as for 0.007, the empty string is incremented to "1", giving 0.01.
                if (rounded.digits[count] >= '5')
                    increment(hundredths);
            }
        }
    }
    // Also true for an empty string, which is what zero and values below half a hundredth leave.
    if (hundredths.find_first_not_of('0') == std::string::npos)
        return "0" + format.decimalSeparator + "00";

    // Guarantees one integer digit before the two decimals: "7" becomes "007" and so 0.07.
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::size_t point = hundredths.size() - 2;
    return (value < 0 ? format.negativeSign : std::string()) + hundredths.substr(0, point) +
           format.decimalSeparator + hundredths.substr(point);
}

std::string formatGeneral(float value, const NumberFormat& format) {
    if (const std::string* text = specialText(static_cast<double>(value), format))
        return *text;
    if (value == 0)
        return "0";
    const Rounded rounded = roundToSignificant(value);
    const std::string digits = rounded.digits.substr(0, rounded.digits.find_last_not_of('0') + 1);
    const int exponent = rounded.exponent;
    std::string text = value < 0 ? format.negativeSign : std::string();

    if (exponent >= significantDigits || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += format.decimalSeparator + digits.substr(1);
        const std::string power = std::to_string(std::abs(exponent));
        text += 'E';
        text += exponent < 0 ? format.negativeSign : format.positiveSign;
        text += (power.size() < 2 ? "0" : "") + power;
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + format.decimalSeparator +
                    digits.substr(integerDigits);
        }
    } else {
        // The exponent is -4 to -1 here: 0.00015 has digits "15" and exponent -4, so three zeros
        // follow the separator.
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

std::string formatWholeGrouped(double value, const NumberFormat& format) {
    if (const std::string* text = specialText(value, format))
        return *text;
    const double whole = std::round(value); // halves away from zero
    if (whole == 0)
        return "0";
    // A double below 1.8e308 has at most 309 integer digits.
    char text[320];
    const int length = std::snprintf(text, sizeof text, "%.0f", std::fabs(whole));
    const std::string_view digits(text, static_cast<std::size_t>(length));
    std::string grouped = whole < 0 ? format.negativeSign : std::string();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to be written are a multiple of three, so
        // 1234567 is split before the 2 and the 5; `i > 0` keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += format.groupSeparator;
        grouped += digits[i];
    }
    return grouped;
}

} // namespace platform
