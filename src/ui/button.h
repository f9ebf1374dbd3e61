#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// A button: a click runs its listeners while it is interactable.
class Button : public Selectable {
public:
    // The click notification: scene bindings and run-time listeners.
    Signal<>& onClick() { return m_onClick; }
    const Signal<>& onClick() const { return m_onClick; }
    // Shorthand for onClick().addListener(listener).
    void addListener(Signal<>::Listener listener) { m_onClick.addListener(std::move(listener)); }
    // Shorthand for onClick().removeAllListeners(): the scene bindings stay.
    void removeAllListeners() { m_onClick.removeAllListeners(); }
    // Runs the click notification (user clicks go through ui::click).
    void press() const { m_onClick.notify(); }

private:
    Signal<> m_onClick;
};

} // namespace ui
