#pragma once

#include <string>

namespace ui {

class SceneObject;

// Whether the user can operate `object` now: it carries a control that accepts user actions, and
// it is shown.
bool operable(const SceneObject& object);

// What assistive technology calls the control of `object`. A field shows its value, so it is
// named by its description (the caption a reader needs), else by its object's name; any other
// control by the text it shows (a list's caption, its first label), else by the description the
// scene gives it (an icon button), else by its object's name.
std::string accessibleName(const SceneObject& object);

} // namespace ui
