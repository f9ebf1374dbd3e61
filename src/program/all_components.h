#pragma once

namespace ui {
class ComponentRegistry;
}

namespace program {

// Every component type of the app, from every folder of components: what each program (the
// desktop one, the web ones) starts its scenes with.
void registerAllComponents(ui::ComponentRegistry& registry);

} // namespace program
