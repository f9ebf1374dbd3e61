#pragma once

#include <charconv>
#include <type_traits>

namespace platform {

std::from_chars_result fromCharsFloating(const char* first, const char* last, float& value);
std::from_chars_result fromCharsFloating(const char* first, const char* last, double& value);

// std::from_chars (decimal, general format) for every arithmetic type, also with a standard
// library that lacks the floating-point overloads, such as the web build's.
template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return fromCharsFloating(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

// std::to_chars(first, last, value, format, precision) for a double, with the same portability.
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                             int precision);

} // namespace platform
