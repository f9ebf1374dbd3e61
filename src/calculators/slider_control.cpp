/*
 * Writes the value of the slider it belongs to into a label, or a dash when told that none is set.
 * The slider is looked up at each update, not stored.
 */
#include "calculators/slider_control.h"

#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/slider.h"
#include "ui/stop.h"
#include "ui/text_label.h"

namespace calculators {

namespace {

// Begins at the object itself and climbs its parents, so the closest slider wins. Without one it
// throws, so the caller needs no null check.
const ui::Slider& nearestSlider(const ui::SceneObject& object) {
    for (const auto* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* slider = at->slider()) {
            return *slider;
        }
    }
    throw ui::Stop();
}

} // namespace

void SliderControl::start() {
    setSliderValue();
}

void SliderControl::setSliderValue() {
    const float value = nearestSlider(object()).value();
    // Uses the environment's number format, unlike the invariant one NumberSlider writes into its
    // input.
    ValueTxt->setText(platform::formatGeneral(value, scene().environment().numberFormat));
}

void SliderControl::showNotSet() {
    ValueTxt->setText("—");
}

const ui::ComponentType& SliderControl::type() {
    using C = SliderControl;
    static const auto table =
        ui::ComponentType::of<C>("SliderControl", {ui::field("ValueTxt", &C::ValueTxt).required()},
                                 {ui::operation("setSliderValue", &C::setSliderValue)});
    return table;
}

} // namespace calculators
