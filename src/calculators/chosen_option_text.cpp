/*
 * Copies the text of a dropdown's chosen option into a label, once the index is known to name an
 * option.
 */
#include "calculators/chosen_option_text.h"

namespace calculators {

void ChosenOptionText::Show() {
    const ui::Dropdown& options = *Options;
    const auto index = options.value();
    // With no options the second test holds for every index from 0 up, so an empty dropdown leaves
    // the label alone.
    if (index < 0 || static_cast<std::size_t>(index) >= options.options().size()) {
        return;
    }
    Text->setText(options.optionText(index));
}

const ui::ComponentType& ChosenOptionText::type() {
    using C = ChosenOptionText;
    static const auto table = ui::ComponentType::of<C>(
        "ChosenOptionText", {ui::field("Options", &C::Options), ui::field("Text", &C::Text)},
        {ui::operation("Show", &C::Show)});
    return table;
}

} // namespace calculators
