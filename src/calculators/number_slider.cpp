/*
 * Couples a slider and a text input in both directions without an echo. Each direction raises a
 * flag while it writes to the other side, and the handler of that side returns at once while the
 * flag is up. This relies on the change handlers running inside setText and setValue, before the
 * flag is lowered.
 */
#include "calculators/number_slider.h"

#include "platform/numbers.h"
#include "ui/scene.h"

#include <cmath>

namespace calculators {

void NumberSlider::start() {
    InputEdited();
}

void NumberSlider::SliderMoved() {
    if (m_movingSlider) {
        return;
    }
    const float value = Slider->value();
    // Typed numbers are read in the invariant format, so the slider writes in it too.
    auto text = platform::formatGeneral(value, platform::NumberFormat::invariant());
    m_writingInput = true;
    Input->setText(std::move(text));
    m_writingInput = false;
}

void NumberSlider::InputEdited() {
    if (m_writingInput) {
        return;
    }
    const bool set = followInput();
    auto* control = ValueControl.get();
    if (control == nullptr) {
        return;
    }
    if (set) {
        // Shown here too: a typed number equal to the slider's value does not move it.
        control->setSliderValue();
    } else {
        control->showNotSet();
    }
}

bool NumberSlider::followInput() {
    auto& slider = *Slider;
    const auto value = platform::parseInvariantFloat(Input->text());
    // The finite test is needed for NaN, which is neither below the minimum nor above the maximum
    // and would pass both comparisons. The limits themselves are accepted.
    if (!value || !std::isfinite(*value) || *value < slider.minValue() ||
        *value > slider.maxValue()) {
        return false;
    }
    // Without the flag SliderMoved would write the slider's value back: on a whole-number slider,
    // a typed 70.5 would be replaced while the user is still typing.
    m_movingSlider = true;
    slider.setValue(*value);
    m_movingSlider = false;
    return true;
}

const ui::ComponentType& NumberSlider::type() {
    using C = NumberSlider;
    static const auto table =
        ui::ComponentType::of<C>("NumberSlider",
                                 {ui::field("Slider", &C::Slider), ui::field("Input", &C::Input),
                                  ui::field("ValueControl", &C::ValueControl)},
                                 {ui::operation("SliderMoved", &C::SliderMoved),
                                  ui::operation("InputEdited", &C::InputEdited)});
    return table;
}

} // namespace calculators
