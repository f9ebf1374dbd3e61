#pragma once

#include <string>

namespace ui {
class SceneObject;
}

namespace headless {

// One line that tells what an object shows: its name, shown or hidden, its tag, its laid-out
// rectangle and animation overlay, then "; " and the state of each element it carries.
std::string stateLine(const ui::SceneObject& object);

} // namespace headless
