#pragma once

namespace ui {

// A point or a displacement in layout units.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A local position: x and y in layout units (y grows upwards, as in the scene's design
// coordinates), z for the drawing order hint the scene may carry.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// A width and a height in layout units.
struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in its parent's space: origin at the parent's top-left corner, y growing downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Space kept free inside an edge, in layout units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

} // namespace ui
