#include "frontend/windowed_app.h"

#include "frontend/scene_view.h"
#include "launch/platform_services.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/scene_file/scene_parser.h"

#include <QTimer>
#include <filesystem>
#include <iostream>

namespace frontend {

WindowedApp::WindowedApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                         SceneView& view)
    : m_registry(registry), m_services(services), m_view(view), m_metrics(view.textMetrics()),
      m_systemBars([&view](const SystemBarsLook& look) { view.setSystemBars(look); }),
      m_environment(
          std::make_unique<ui::Environment>(services.environment(m_systemBars, m_metrics, *this))) {
}

WindowedApp::~WindowedApp() {
    m_view.setScene(nullptr);
}

bool WindowedApp::open(std::string_view name) {
    auto scene = std::make_unique<ui::Scene>(*m_environment);
    if (const auto loaded = ui::scene_file::loadSceneFile(name, m_registry, *scene); !loaded) {
        std::cerr << "vitanor: " << loaded.error().describe() << '\n';
        return false;
    }
    m_view.setScene(nullptr);
    m_scene = std::move(scene);
    m_view.setScene(m_scene.get());
    m_scene->startShownComponents();
    m_view.runFrame(0);
    return true;
}

bool WindowedApp::loadScene(std::string_view name) {
    const std::string file = ui::scene_file::sceneFileName(name);
    std::error_code error;
    if (!ui::scene_file::isValidObjectName(name) ||
        !std::filesystem::is_regular_file(m_services.resources().root() / file, error)) {
        std::cerr << "vitanor: there is no scene " << file << '\n';
        return false;
    }
    const bool queued = m_pendingScene.has_value();
    m_pendingScene = std::string(name);
    if (!queued) {
        // Outside the event that asked, so that nothing of the old scene runs after it is gone.
        QTimer::singleShot(0, &m_lifetime, [this] { switchScenes(); });
    }
    return true;
}

void WindowedApp::switchScenes() {
    if (!m_pendingScene) {
        return;
    }
    const std::string name = std::move(*m_pendingScene);
    m_pendingScene.reset();
    // A scene that fails to load leaves the current one in place; open() has said why.
    open(name);
}

} // namespace frontend
