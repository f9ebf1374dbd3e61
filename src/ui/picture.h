#pragma once

#include <string>

namespace ui {

// A picture named as the resources know it; the empty name means no picture.
struct Picture {
    std::string name;
    // True when no picture is set.
    bool empty() const { return name.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// How an image draws its picture in its rectangle.
enum class DrawMode { Stretched, Sliced, Tiled, Filled };

// The text of a resource file named in the scene: the loader resolves `path` and stores `text`.
struct TextResource {
    std::string path;
    std::string text;
    friend bool operator==(const TextResource&, const TextResource&) = default;
};

} // namespace ui
