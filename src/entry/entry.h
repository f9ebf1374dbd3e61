#pragma once

#include "host/scene_runner.h"
#include "launch/command_line.h"

#include <functional>

namespace ui {
class ComponentRegistry;
}

namespace launch {
class PlatformServices;
}

namespace entry {

// Runs the program in a window, for the front end to provide; the script runner acts on the
// window's scenes before a screenshot.
using WindowedRunner = std::function<int(const launch::Options&, launch::PlatformServices&,
                                         const ui::ComponentRegistry&, const host::ScriptRunner&)>;

// The program: reads the command line, makes the platform services, then runs headless or in a
// window with the component types of `registry`. Returns the exit status: 0 on success, 1 when the
// run failed, 2 for a refused command line.
int run(int argc, char** argv, const ui::ComponentRegistry& registry,
        const WindowedRunner& runWindowed);

} // namespace entry
