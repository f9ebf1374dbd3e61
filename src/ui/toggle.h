#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// An on/off switch.
class Toggle : public Selectable {
public:
    // The state.
    bool isOn() const { return m_isOn; }
    // Sets the state; notifies onValueChanged when it differs from the current one.
    void setIsOn(bool on);
    // Sets the state without notifying (scene loading).
    void setIsOnSilently(bool on);
    // Called with the new state after every change.
    Signal<bool>& onValueChanged() { return m_onValueChanged; }
    const Signal<bool>& onValueChanged() const { return m_onValueChanged; }

private:
    bool m_isOn = false;
    Signal<bool> m_onValueChanged;
};

} // namespace ui
