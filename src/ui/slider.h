#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// A value chosen between a minimum and a maximum, optionally in whole numbers.
class Slider : public Selectable {
public:
    // The current value, always within [minValue, maxValue].
    float value() const { return m_value; }
    // Clamps (and rounds, for whole numbers) `value` and notifies onValueChanged when it changed.
    void setValue(float value);
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // Sets the range (min <= max) and brings the value into it, silently.
    void setRange(float min, float max);
    // True when the value is a whole number.
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);
    // Called with the new value after every change.
    Signal<float>& onValueChanged() { return m_onValueChanged; }
    const Signal<float>& onValueChanged() const { return m_onValueChanged; }

private:
    float constrain(float value) const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Signal<float> m_onValueChanged;
};

} // namespace ui
