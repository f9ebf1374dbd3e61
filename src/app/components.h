#pragma once

#include "ui/registry.h"

namespace app {

// Adds the app shell's component types: the screen controller and its companions.
void registerComponents(ui::ComponentRegistry& registry);

} // namespace app
