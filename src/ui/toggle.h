#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// An on/off switch.
class Toggle : public Selectable {
public:
    // The state.
    bool isOn() const { return isOn_; }
    // Sets the state; notifies onValueChanged when it differs from the current one.
    void setIsOn(bool on);
    // Sets the state without notifying (scene loading).
    void setIsOnSilently(bool on);
    // Called with the new state after every change.
    Signal<bool>& onValueChanged() { return onValueChanged_; }
    const Signal<bool>& onValueChanged() const { return onValueChanged_; }

private:
    bool isOn_ = false;
    Signal<bool> onValueChanged_;
};

} // namespace ui
