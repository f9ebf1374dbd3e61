#pragma once

#include <iosfwd>

namespace host {
class SceneRunner;
}

namespace launch {
struct Options;
class PlatformServices;
} // namespace launch

namespace ui {
class ComponentRegistry;
}

namespace headless {

// Runs `vitanor --headless`: loads the scene of the options, runs its start-up and one frame, then
// the script if one is given. Returns the exit status: 0 when the scene loaded and every script
// line ran, 1 otherwise.
int runHeadless(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, std::ostream& out, std::ostream& err);

// Runs `script` on the scenes that `scenes` has opened, writing the transcript to `out`; false
// when any line failed.
bool runScript(host::SceneRunner& scenes, launch::PlatformServices& services, std::istream& script,
               std::ostream& out);

} // namespace headless
