#pragma once

#include "host/scene_runner.h"

namespace launch {
struct Options;
class PlatformServices;
} // namespace launch

namespace ui {
class ComponentRegistry;
}

namespace frontend {

// Runs the app in a window until it is closed: the scene named by the options, drawn with
// Qt Quick and driven by real input and real time. With --screenshot it renders offscreen
// instead, optionally after a script that `runScript` runs and a wait, saves the PNG and returns.
// Returns the exit status: 0, or 1 when the scene cannot be loaded, a script line failed or the
// picture was not saved.
int runWindowed(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, const host::ScriptRunner& runScript);

} // namespace frontend
