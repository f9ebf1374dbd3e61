#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

namespace calculators {

// Shows the value of the slider on its own object, or on the nearest ancestor that has one, in a
// text label: at start and at every setSliderValue.
class SliderControl : public ui::Component {
public:
    // The label that shows the value.
    ui::RefTo<ui::TextLabel> ValueTxt;

    void start() override;
    // Writes the slider's value in the general number format of the current locale.
    void setSliderValue();
    // Writes a dash: no value is chosen yet, wherever the slider stands.
    void showNotSet();

    static const ui::ComponentType& type();
};

} // namespace calculators
