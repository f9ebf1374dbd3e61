#pragma once

#include "calculators/slider_control.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/input_field.h"
#include "ui/ref_to.h"
#include "ui/slider.h"

namespace calculators {

// Keeps a whole-number slider and a number input side by side in step: moving the slider writes
// its value into the input (as if typed in one go), and typing a number moves the slider without
// writing back, so that what the user types is never rewritten under the caret. While the input
// holds no number within the slider's range, the slider's value label reads as not set.
class NumberSlider : public ui::Component {
public:
    // The slider.
    ui::RefTo<ui::Slider> Slider;
    // The input field.
    ui::RefTo<ui::InputField> Input;
    // Shows the slider's value; optional.
    ui::RefTo<SliderControl> ValueControl;

    // Follows the input as InputEdited does: an empty one shows the label as not set.
    void start() override;

    // Bound to the slider's change: shows its value in the input.
    void SliderMoved();
    // Bound to the input's change: moves the slider to a number that lies within its range and
    // shows it, or shows the label as not set.
    void InputEdited();

    static const ui::ComponentType& type();

private:
    // Moves the slider to the input's number and tells whether it was one within the range.
    bool followInput();

    bool m_writingInput = false;
    bool m_movingSlider = false;
};

} // namespace calculators
