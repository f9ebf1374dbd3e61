#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/dropdown.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

namespace calculators {

// Shows the whole text of a dropdown's chosen option in a label that wraps, for options too long
// for the one line of the dropdown's caption and list, such as an activity level with what it
// means.
class ChosenOptionText : public ui::Component {
public:
    // The dropdown whose choice is shown.
    ui::RefTo<ui::Dropdown> Options;
    // The label that shows it.
    ui::RefTo<ui::TextLabel> Text;

    // Shows the text of the chosen option; keeps the label's text when the index names no option.
    void Show();

    static const ui::ComponentType& type();
};

} // namespace calculators
