#pragma once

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
// instead, optionally after a script of headless commands and a wait, saves the PNG and returns.
// Returns the exit status: 0, or 1 when the scene cannot be loaded or the picture not saved.
int runWindowed(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry);

} // namespace frontend
