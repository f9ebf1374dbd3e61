#pragma once

namespace ui {

// Horizontal placement of text lines within their rectangle.
enum class HorizontalAlignment { Left, Center, Right, Justified };
// Vertical placement of a text block within its rectangle.
enum class VerticalAlignment { Top, Middle, Bottom };

// What the size of a text depends on.
struct TextStyle {
    float fontSize = 14;
    bool bold = false;
};

} // namespace ui
