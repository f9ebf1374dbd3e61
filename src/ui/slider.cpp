/*
 * Every change to the value or its limits passes through constrain(); setValue() alone notifies,
 * after storing the value.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Slider::constrain(float value) const {
    const float clamped = std::clamp(value, m_min, m_max);
    // With a range of 0 to 2.6, 2.6 rounds to 3, outside it, so the second clamp gives 2.
    return m_wholeNumbers ? std::clamp(std::round(clamped), std::ceil(m_min), std::floor(m_max))
                          : clamped;
}

void Slider::setValue(float value) {
    const float next = constrain(value);
    if (next == m_value) {
        return;
    }
    m_value = next;
    changed();
    m_onValueChanged.notify(m_value);
}

void Slider::setRange(float min, float max) {
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    m_value = constrain(m_value);
    changed();
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    m_value = constrain(m_value);
    changed();
}

} // namespace ui
