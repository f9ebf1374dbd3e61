/*
 * Keeps a slider's value within its range by passing it through constrain() in each setter; only
 * setValue() notifies listeners, once the new value is stored.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Slider::constrain(float value) const {
    const float clamped = std::clamp(value, min_, max_);
    // Rounding can leave a fractional range: with a maximum of 2.6, 2.6 rounds to 3 and the floor
    // brings it back to 2.
    return wholeNumbers_ ? std::clamp(std::round(clamped), std::ceil(min_), std::floor(max_))
                         : clamped;
}

void Slider::setValue(float value) {
    const float next = constrain(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    changed();
    onValueChanged_.notify(value_);
}

void Slider::setRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    value_ = constrain(value_);
    changed();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = constrain(value_);
    changed();
}

} // namespace ui
