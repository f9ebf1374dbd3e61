#pragma once

#include "ui/ref.h"

#include <string_view>
#include <vector>

namespace ui {

class Scene;
class SceneObject;

// The keyboard rules both backends share: which controls Tab visits and what Escape presses.
// A shown object marked as a focus scope (SceneObject::focusScope, an open side menu) holds the
// keyboard: while one is shown, Tab visits only its controls and Escape presses its back action,
// so that nothing behind it can be reached or sent back.

// The tag of the buttons Escape and Alt+Left press: a screen's back button, a scope's close button.
inline constexpr std::string_view backActionTag = "BackAction";

// Which way Tab moves.
enum class FocusStep { Next, Previous };

// The shown focus scope that holds the keyboard: the last in tree order, as it is drawn on top;
// nullptr when none is shown.
SceneObject* openFocusScope(const Scene& scene);
// The controls Tab visits, in tree order: shown, interactable ones under the open focus scope,
// or in the whole scene when none is open.
std::vector<SceneObject*> focusChain(const Scene& scene);
// The control that Tab (Next) or Shift+Tab (Previous) moves the focus to: the one after or before
// the focused control, going round; the first or the last when the focus is outside the chain.
// nullptr when the chain is empty. It does not move the focus.
SceneObject* focusStepTarget(const Scene& scene, FocusStep step);
// Moves the focus as Tab or Shift+Tab does, and scrolls the control it reaches into view. False
// when there is no control to move to.
bool stepFocus(Scene& scene, FocusStep step);
// The focused object when keys may act on it: shown and inside the open focus scope, if any.
SceneObject* keyTarget(const Scene& scene);
// Presses the back action, as one event: the first shown, interactable button tagged
// backActionTag under the open focus scope, or anywhere when none is open. False when there is
// none.
bool pressBackAction(Scene& scene);

// Follows the open focus scope from one moment to the next, as a dialog does: when a scope opens,
// the focus moves to its first control unless it is already inside; when it closes, the control
// that had the focus before it opened gets it back, if that is still shown and the focus was left
// in the closed scope or nowhere. It also keeps the focus where it can be used:
// - a focused control that stops accepting actions (a button that has done its part) hands the
//   focus to the next control that accepts them, or the previous one when none follows;
// - when the focused control is hidden (a screen's back button on the main menu), the control
//   that lost the focus by being hidden before (the tile that opened the screen) gets it back,
//   once it is shown again.
// A backend calls follow() after every event or frame, and starts a new follower with a new scene.
class FocusScopeFollower {
public:
    void follow(Scene& scene);

private:
    void followScope(Scene& scene);
    void keepUsable(Scene& scene);

    Ref m_scope;
    Ref m_opener;
    Ref m_hidden; // the last control hidden while it had the focus
};

} // namespace ui
