#pragma once

#include <cstdint>

namespace ui {

// A colour as four bytes: red, green, blue and alpha (opacity), 0 to 255 each.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace ui
