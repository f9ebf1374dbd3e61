/*
 * Stores the on/off state before notifying, so listeners that call isOn() see the new state.
 */
#include "ui/toggle.h"

namespace ui {

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) {
        return;
    }
    setIsOnSilently(on);
    onValueChanged_.notify(on);
}

void Toggle::setIsOnSilently(bool on) {
    if (isOn_ != on) {
        isOn_ = on;
        changed();
    }
}

} // namespace ui
