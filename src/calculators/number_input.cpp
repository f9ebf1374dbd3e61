#include "calculators/decimal_point_input.h"

#include "ui/scene_object.h"

namespace calculators {

void DecimalPointInput::start() {
    if (ui::InputField* field = object().input()) {
        field->addValidator(
            [](const std::string&, int, char32_t ch) { return ch == U',' ? U'.' : ch; });
    }
}

const ui::ComponentType& DecimalPointInput::type() {
    static const auto table = ui::ComponentType::of<DecimalPointInput>("DecimalPointInput", {});
    return table;
}

} // namespace calculators
