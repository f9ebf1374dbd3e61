#pragma once

#include "ui/registry.h"

namespace calculators {

// Adds the calculator screens' component types.
void registerComponents(ui::ComponentRegistry& registry);

} // namespace calculators
