/*
 * Converts between text and floating-point numbers, through the standard library where it has
 * these overloads and otherwise through strtof, strtod and snprintf. The choice is made at compile
 * time by a macro that <charconv> defines, so that header must be included before the test.
 */
#include "platform/char_conv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {

#if defined(__cpp_lib_to_chars)

std::from_chars_result fromCharsFloating(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result fromCharsFloating(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
    return std::to_chars(first, last, value, format, precision);
}

#else

namespace {

// The C library reads numbers in the program's locale; this one's is always "C", and its
// conversions are exact. What std::from_chars refuses and strtod takes is refused first: leading
// blanks, a plus sign and hexadecimal digits.
template <class Number, class Convert>
std::from_chars_result readWith(const char* first, const char* last, Number& value,
                                Convert convert) {
    // The C functions need a terminating zero, which the range up to last need not have.
    const std::string text(first, last);
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    // The size test comes first: it catches an empty text and a lone minus, so text[0] exists in
    // the tests after it. Without the prefix tests strtod would read "0x10" as 16.
    const bool refused = text.size() == digits || text[0] == '+' ||
                         std::isspace(static_cast<unsigned char>(text[0])) != 0 ||
                         text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0;
    if (refused)
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // The C functions set errno on failure but do not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const Number read = convert(text.c_str(), &end);
    // The length read in the copy is carried over to the caller's range: "1.5x" gives 3, so the
    // result points at the x.
    const auto used = end - text.c_str();
    if (used == 0)
        return {first, std::errc::invalid_argument};
    // Subnormal results are in range; only an overflow or a value lost to zero is not.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {first + used, std::errc::result_out_of_range};
    // Written only on success; after an error the caller's value is unchanged.
    value = read;
    return {first + used, std::errc()};
}

} // namespace

std::from_chars_result fromCharsFloating(const char* first, const char* last, float& value) {
    return readWith(first, last, value,
                    [](const char* text, char** end) { return std::strtof(text, end); });
}

std::from_chars_result fromCharsFloating(const char* first, const char* last, double& value) {
    return readWith(first, last, value,
                    [](const char* text, char** end) { return std::strtod(text, end); });
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
    // The largest double has 309 digits before the point, so with a sign and the point 200
    // decimals still fit.
    char buffer[512];
    const int written = format == std::chars_format::fixed
                            ? std::snprintf(buffer, sizeof buffer, "%.*f", precision, value)
                            : std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    // snprintf returns the length it needed, so 512 or more means the text was cut off. The
    // caller's range needs no room for a terminating zero, as none is copied.
    if (written < 0 || written >= static_cast<int>(sizeof buffer) || written > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(written));
    return {first + written, std::errc()};
}

#endif

} // namespace platform
