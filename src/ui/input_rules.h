#pragma once

#include "ui/keyboard_focus.h"
#include "ui/keyboard_moves.h"

#include <optional>
#include <variant>

namespace ui {

class SceneObject;

// The rules that turn a front end's raw input into the UI layer's actions, the same in every
// front end: each maps its own keys and pointer positions onto these and carries out the answer
// its own way.

// The scroll view a press on `object` drags: the object's own or its nearest ancestor's; nullptr
// for none.
SceneObject* scrollerAbove(SceneObject* object);

// The value a press `x` units from the left of `slider`, drawn `width` x `height`, gives it: the
// handle's centre travels between half a handle from either end, as the look draws it (the
// scene's "slider-handle" at most, else as high as the slider). nullopt when it has no slider.
std::optional<float> sliderValueAt(const SceneObject& slider, float x, float width, float height);
// Moves the object's slider one step up (`direction` +1) or down (-1): one for whole numbers, else
// a twentieth of its range, as a key or a reader's "increase" and "decrease" do.
bool stepSlider(SceneObject& object, int direction);

// The keys with a meaning of their own to the screen, whatever control has the focus.
enum class Key { Tab, Escape, Left, Right, Up, Down, PageUp, PageDown, Home, End };

struct KeyModifiers {
    bool shift = false;
    bool alt = false;
    bool control = false; // Control, or Command on a Mac
};

// The back action: Escape, or Alt+Left as in a browser.
struct BackCommand {};

// What a key does to the screen: the focus steps along the controls (Tab, Shift+Tab), the back
// action, or a move among neighbouring controls or of the page (the arrows and page keys without
// Alt or Control). nullopt when the key is the focused control's or the system's.
using KeyCommand = std::variant<FocusStep, BackCommand, MoveKey>;
std::optional<KeyCommand> keyCommand(Key key, KeyModifiers modifiers);

} // namespace ui
