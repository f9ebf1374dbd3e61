#include "calculators/number_slider.h"

#include "platform/numbers.h"
#include "ui/scene.h"

#include <cmath>

namespace calculators {

void NumberSlider::SliderMoved() {
    if (movingSlider_) {
        return;
    }
    const float value = Slider->value();
    // Typed numbers are read in the invariant format, so the slider writes in it too.
    auto text = platform::formatGeneral(value, platform::NumberFormat::invariant());
    writingInput_ = true;
    Input->setText(std::move(text));
    writingInput_ = false;
}

void NumberSlider::InputEdited() {
    if (writingInput_) {
        return;
    }
    auto& slider = *Slider;
    const auto value = platform::parseInvariantFloat(Input->text());
    if (!value || !std::isfinite(*value) || *value < slider.minValue() ||
        *value > slider.maxValue()) {
        return;
    }
    movingSlider_ = true;
    slider.setValue(*value);
    movingSlider_ = false;
}

const ui::ComponentType& NumberSlider::type() {
    using C = NumberSlider;
    static const auto table = ui::ComponentType::of<C>(
        "NumberSlider", {ui::field("Slider", &C::Slider), ui::field("Input", &C::Input)},
        {ui::operation("SliderMoved", &C::SliderMoved),
         ui::operation("InputEdited", &C::InputEdited)});
    return table;
}

} // namespace calculators
