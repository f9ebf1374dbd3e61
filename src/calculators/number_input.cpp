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

// Room for every digit of the largest single-precision number and for a number too large for it,
// typed out in full; beyond that a field's every keystroke would only cost more, to read its whole
// text again.
constexpr std::size_t longestNumber = 64;

} // namespace

void NumberInput::start() {
    ui::InputField* field = object().input();
    if (field == nullptr) {
        return;
    }
    field->setMaxLength(longestNumber);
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
