#pragma once

#include "frontend/desktop_system_bars.h"
#include "host/scene_runner.h"

#include <QObject>
#include <string_view>

namespace launch {
class PlatformServices;
}

namespace ui {
class ComponentRegistry;
class Scene;
} // namespace ui

namespace frontend {

class SceneView;

// The scenes of a window: the shared scene host with the window's text metrics and system bars,
// shown in the view, with scene switches run from the event loop.
class WindowedApp final : private host::ScenePresenter {
public:
    WindowedApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                SceneView& view);
    ~WindowedApp() override;

    // Loads scene `name`, shows it, starts its shown components and runs one frame. False, with
    // the fault (file, line, what is wrong) on standard error, when the scene cannot be loaded.
    bool open(std::string_view name);
    // Stops or starts showing the scenes in the view; a script can run on them meanwhile.
    void setShown(bool shown);

    // The scene host, for a script to act on.
    host::SceneRunner& scenes() { return m_scenes; }
    // The scene shown now, or nullptr.
    ui::Scene* scene() const { return m_scenes.scene(); }
    // The system bars the scene talks to.
    DesktopSystemBars& systemBars() { return m_systemBars; }

private:
    void show(ui::Scene* scene) override;
    void runFrame(double seconds) override;
    void switchRequested() override;

    SceneView& m_view;
    DesktopSystemBars m_systemBars;
    host::SceneRunner m_scenes;
    QObject m_lifetime; // ends the queued scene switch together with this object
};

} // namespace frontend
