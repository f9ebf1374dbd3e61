#pragma once

#include "ui/element.h"
#include "ui/signal.h"

namespace ui {

// A button: a click runs its listeners while it is interactable.
class Button : public Selectable {
public:
    // The click notification: scene bindings and run-time listeners.
    Signal<>& onClick() { return onClick_; }
    const Signal<>& onClick() const { return onClick_; }
    // Shorthand for onClick().addListener(listener).
    void addListener(Signal<>::Listener listener) { onClick_.addListener(std::move(listener)); }
    // Shorthand for onClick().removeAllListeners(): the scene bindings stay.
    void removeAllListeners() { onClick_.removeAllListeners(); }
    // Runs the click notification (user clicks go through ui::click).
    void press() const { onClick_.notify(); }

private:
    Signal<> onClick_;
};

} // namespace ui
