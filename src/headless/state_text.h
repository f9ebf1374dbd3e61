#pragma once

#include "headless/script_command.h"

#include <string>

namespace ui {
class SceneObject;
}

namespace headless {

// One line that tells what an object shows: its name, shown or hidden, its tag, its laid-out
// rectangle when `geometry` asks for it, its animation overlay, then "; " and the state of each
// element it carries.
std::string stateLine(const ui::SceneObject& object, Geometry geometry);

} // namespace headless
