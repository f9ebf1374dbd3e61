#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/image.h"
#include "ui/ref_to.h"
#include "ui/routine.h"

namespace calculators {

// Shows that the input field of its own object refused a typed character: the outline turns
// WarningColour and takes its own colour back 0.4 seconds after the last refusal. A gentle sign
// in place of a message, so that the user sees the slip and types on.
class RefusalOutline : public ui::Component {
public:
    // The image drawn around the field.
    ui::RefTo<ui::Image> Outline;
    // The outline's colour while it shows a refusal.
    ui::Color WarningColour;

    // Listens to the field's refusals.
    void start() override;

    static const ui::ComponentType& type();

private:
    void showRefusal();
    // Waits until 0.4 seconds have passed since the last refusal, then puts the colour back.
    ui::Routine restoreLater();

    ui::Color m_restingColour;
    double m_restoreAt = 0;
    bool m_showing = false;
};

} // namespace calculators
