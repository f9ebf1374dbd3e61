#include "calculators/number_input.h"

#include "calculators/input_validator.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"

#include <string>

namespace calculators {

namespace {

bool isSign(char32_t ch) {
    return ch == U'+' || ch == U'-';
}

// A sign reads only as the number's first character: anywhere else, or before another sign, it
// could only be a slip.
bool misplacedSign(const std::string& text, int position, char32_t ch) {
    return isSign(ch) && (position > 0 || (!text.empty() && isSign(char32_t(text.front()))));
}

} // namespace

void NumberInput::start() {
    ui::InputField* field = object().input();
    if (field == nullptr) {
        return;
    }
    field->addValidator([this](const std::string& text, int position, char32_t ch) {
        const auto* validator = object().component<InputValidator>();
        if ((validator != nullptr && !validator->accepts(ch)) ||
            misplacedSign(text, position, ch)) {
            return U'\0';
        }
        return ch == U',' ? U'.' : ch;
    });
}

const ui::ComponentType& NumberInput::type() {
    static const auto table = ui::ComponentType::of<NumberInput>("NumberInput", {});
    return table;
}

} // namespace calculators
