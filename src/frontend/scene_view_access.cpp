// Assistive technology on the view: the controls' descriptions while a reader listens, and what
// it asks a control to do.
#include "frontend/scene_view.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/input_rules.h"
#include "ui/keyboard_moves.h"
#include "ui/scene.h"

namespace frontend {

void SceneView::accessibilityActiveChanged(bool active) {
    if (active) {
        // Qt Quick finds an item's accessible role through the QML types of Qt Quick, and keeps
        // the first answer it got: asked before they are registered (the first frame makes no
        // QML engine), every item would be an unnamed filler for good. They are registered now,
        // before the reader asks anything.
        m_visuals->load(Look::ControlAccess);
    }
    m_mirror.setDescribeControls(active);
    requestFrame();
}

void SceneView::accessAction(ui::SceneObject& control, AccessAction action) {
    // Asked to focus a control, Qt gives its accessible item the keys: they come back to the view.
    forceActiveFocus(Qt::OtherFocusReason);
    const ui::Slider* slider = control.slider();
    if (action == AccessAction::Focus || (action == AccessAction::Press && control.input())) {
        if (ui::operable(control)) {
            giveFocus(control);
            ui::scrollIntoView(control);
            if (action == AccessAction::Press) {
                ui::pressField(control);
            }
        }
    } else if (action == AccessAction::Press || slider == nullptr) {
        activate(control, std::nullopt);
    } else {
        ui::stepSlider(control, action == AccessAction::Increase ? 1 : -1);
    }
    requestFrame();
}

} // namespace frontend
