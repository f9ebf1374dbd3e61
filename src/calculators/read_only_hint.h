#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/routine.h"

namespace calculators {

// Says why the input field of its own object takes no typing while it is read-only: a tap, a
// key or a typed character on it shows Hint for a few seconds (each new try starts them again)
// and has screen readers read the hint's text out. Hide takes it away at once, for the action
// that makes the field editable.
class ReadOnlyHint : public ui::Component {
public:
    // The object shown with the hint; its first label's text is what is read out.
    ui::Ref Hint;

    // Listens to the field's attempts to edit it while read-only.
    void start() override;
    // Hides the hint.
    void Hide();

    static const ui::ComponentType& type();

private:
    void show();
    // Waits until the seconds since the last attempt have passed, then hides the hint.
    ui::Routine hideLater();

    double m_hideAt = 0;
    bool m_waiting = false;
};

} // namespace calculators
