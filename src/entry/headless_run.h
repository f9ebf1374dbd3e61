#pragma once

#include <iosfwd>

namespace launch {
struct Options;
class PlatformServices;
} // namespace launch

namespace ui {
class ComponentRegistry;
}

namespace entry {

// Runs `vitanor --headless`: loads the scene of the options, runs its start-up and one frame, then
// the script if one is given. Returns the exit status: 0 when the scene loaded and every script
// line ran, 1 otherwise.
int runHeadless(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, std::ostream& out, std::ostream& err);

} // namespace entry
