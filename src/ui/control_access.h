#pragma once

#include <string>
#include <string_view>

namespace ui {

class SceneObject;

// Whether the user can operate `object` now: it carries a control that accepts user actions, and
// it is shown.
bool operable(const SceneObject& object);

// What assistive technology calls the control of `object`. A field or a dropdown shows its value,
// so it is named by its description (the caption a reader needs), else a field by its object's
// name and a dropdown by its chosen option; any other control by the text it shows (a list's
// caption, its first label), else by the description the scene gives it (an icon button), else
// by its object's name.
std::string accessibleName(const SceneObject& object);

// The words a reader hears as the text of `object` itself: its label's text without rich-text
// markup. Empty when it shows none, or when its label belongs to a control (a button's caption,
// a field's text), which the control's name or value already gives.
std::string accessibleText(const SceneObject& object);

// `markup` of a rich-text label without its tags (<b>, <i>, <u>, <color=…>, <size=…> and their
// ends); any other "<" stays as written.
std::string withoutMarkup(std::string_view markup);

} // namespace ui
