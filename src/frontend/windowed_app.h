#pragma once

#include "frontend/desktop_system_bars.h"
#include "frontend/qt_text_metrics.h"
#include "ui/environment.h"

#include <QObject>
#include <memory>
#include <optional>
#include <string>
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

// The scenes of a window: loads a scene by name into the view, with the window's text metrics
// and system bars, and replaces it when a component asks for another scene.
class WindowedApp final : public ui::SceneHost {
public:
    WindowedApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                SceneView& view);
    ~WindowedApp() override;

    // Loads scene `name`, shows it, starts its shown components and runs one frame. False, with
    // the fault (file, line, what is wrong) on standard error, when the scene cannot be loaded.
    bool open(std::string_view name);
    // Takes note of a scene to load once the current event is over; false, with a message on
    // standard error, when there is no such scene.
    bool loadScene(std::string_view name) override;

    // The scene shown now, or nullptr.
    ui::Scene* scene() const { return m_scene.get(); }
    // The system bars the scene talks to.
    DesktopSystemBars& systemBars() { return m_systemBars; }

private:
    void switchScenes();

    const ui::ComponentRegistry& m_registry;
    launch::PlatformServices& m_services;
    SceneView& m_view;
    QtTextMetrics& m_metrics;
    DesktopSystemBars m_systemBars;
    std::unique_ptr<ui::Environment> m_environment;
    std::unique_ptr<ui::Scene> m_scene;
    std::optional<std::string> m_pendingScene;
    QObject m_lifetime; // ends the queued scene switch together with this object
};

} // namespace frontend
