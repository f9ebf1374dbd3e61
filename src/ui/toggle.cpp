/*
 * Stores the new state before notifying, so a listener calling isOn() already sees it.
 */
#include "ui/toggle.h"

namespace ui {

void Toggle::setIsOn(bool on) {
    if (m_isOn == on) {
        return;
    }
    setIsOnSilently(on);
    m_onValueChanged.notify(on);
}

void Toggle::setIsOnSilently(bool on) {
    if (m_isOn != on) {
        m_isOn = on;
        changed();
    }
}

} // namespace ui
