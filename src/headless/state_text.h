#pragma once

#include "headless/script_command.h"

#include <string>

namespace ui {
class SceneObject;
}

namespace headless {

// One line that tells what an object shows: its name, shown or hidden, its tag, its laid-out
// rectangle when `detail` asks for it, its animation overlay, then "; " and the state of each
// element it carries. With StateDetail::Visible only the name, shown or hidden, and the kind of
// each control with whether it is on and what it allows. With StateDetail::Text only the name,
// shown or hidden, and the texts its labels, input field and dropdown show.
std::string stateLine(const ui::SceneObject& object, StateDetail detail);

} // namespace headless
