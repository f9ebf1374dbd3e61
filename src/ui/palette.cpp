/*
 * Keeps colours and numbers in two separate maps, so one name may stand for a colour and a number
 * at once. Setting a name again replaces its value within the same map.
 */
#include "ui/palette.h"

namespace ui {

void Palette::setColour(std::string name, Color colour) {
    m_colours.insert_or_assign(std::move(name), colour);
}

void Palette::setNumber(std::string name, float number) {
    m_numbers.insert_or_assign(std::move(name), number);
}

std::optional<Color> Palette::colour(std::string_view name) const {
    const auto found = m_colours.find(name);
    return found != m_colours.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<float> Palette::number(std::string_view name) const {
    const auto found = m_numbers.find(name);
    return found != m_numbers.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace ui
