#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// A value chosen between a minimum and a maximum, optionally in whole numbers.
class Slider : public Selectable {
public:
    // The current value, always within [minValue, maxValue].
    float value() const { return value_; }
    // Clamps (and rounds, for whole numbers) `value` and notifies onValueChanged when it changed.
    void setValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range (min <= max) and brings the value into it, silently.
    void setRange(float min, float max);
    // True when the value is a whole number.
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    // Called with the new value after every change.
    Signal<float>& onValueChanged() { return onValueChanged_; }
    const Signal<float>& onValueChanged() const { return onValueChanged_; }

private:
    float constrain(float value) const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Signal<float> onValueChanged_;
};

} // namespace ui
