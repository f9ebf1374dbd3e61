#pragma once

#include "ui/color.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The named colours and numbers of a scene's look, written once in its files: the scene's own
// attributes refer to them, and a backend draws the parts of controls it paints itself (caret,
// focus ring, toggle track, dropdown list...) with them, so that it holds no look of its own.
class Palette {
public:
    void setColour(std::string name, Color colour);
    void setNumber(std::string name, float number);

    // The colour or number of that name; nullopt when the scene names none.
    std::optional<Color> colour(std::string_view name) const;
    std::optional<float> number(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> m_colours;
    std::map<std::string, float, std::less<>> m_numbers;
};

} // namespace ui
