/*
 * Filters typing one character at a time: start compiles the pattern and hooks MyValidate into the
 * input field, which then asks it about each character.
 */
#include "calculators/input_validator.h"

#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/utf8.h"

#include <utility>

namespace calculators {

void InputValidator::start() {
    auto* field = object().input();
    if (field == nullptr) {
        return;
    }
    if (auto compiled = platform::Regex::compile(RegexPattern)) {
        m_pattern = std::move(compiled).value();
    }
    // The field's text and the position are ignored, so a rule such as "only one decimal point"
    // cannot be expressed here.
    field->addValidator([this](const std::string&, int, char32_t ch) { return MyValidate(ch); });
}

char32_t InputValidator::MyValidate(char32_t ch) const {
    const std::u32string character(1, ch);
    if (m_pattern && m_pattern->search(ui::encodeUtf8(character))) {
        return ch;
    }
    return U'\0';
}

const ui::ComponentType& InputValidator::type() {
    using C = InputValidator;
    static const auto table =
        ui::ComponentType::of<C>("InputValidator", {ui::field("RegexPattern", &C::RegexPattern)});
    return table;
}

} // namespace calculators
