/*
 * Owns the running scene and swaps it for another on request. A request from a component is merely
 * noted and carried out later by switchScenes(), so the scene that asked is not destroyed in the
 * middle of its own call. Loading goes through replaceScene(), which builds the new scene aside
 * and gives up the old one once the new one has loaded. A presenter, if there is one, is told to
 * let go before a scene is destroyed.
 */
#include "host/scene_runner.h"

#include "launch/platform_services.h"
#include "launch/screen_size.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/scene_file/scene_parser.h"

namespace host {

// makeEnvironment() runs last and reads members set before it, so m_environment must stay declared
// after them; it must also stay before m_scene, so that the scene is destroyed first.
SceneRunner::SceneRunner(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                         platform::SystemBars& systemBars, const ui::TextMetrics& textMetrics,
                         std::function<void(const std::string&)> report)
    : m_registry(registry), m_services(services), m_systemBars(systemBars),
      m_textMetrics(textMetrics), m_report(std::move(report)), m_environment(makeEnvironment()) {}

SceneRunner::~SceneRunner() {
    if (m_presenter != nullptr) {
        m_presenter->show(nullptr);
    }
}

std::unique_ptr<ui::Environment> SceneRunner::makeEnvironment() {
    return std::make_unique<ui::Environment>(
        m_services.environment(m_systemBars, m_textMetrics, *this));
}

platform::Result<void> SceneRunner::open(std::string_view name) {
    if (auto replaced = replaceScene(name); !replaced) {
        return replaced;
    }
    return switchScenes();
}

bool SceneRunner::loadScene(std::string_view name) {
    if (!ui::scene_file::isValidObjectName(name) ||
        !m_services.resources().text("scenes/" + std::string(name))) {
        m_report("no scene '" + std::string(name) + "' among the resources");
        return false;
    }
    // A later request made before the switch replaces the earlier one, and the presenter is told
    // once for both.
    const bool queued = m_pendingScene.has_value();
    m_pendingScene = std::string(name);
    if (!queued && m_presenter != nullptr) {
        m_presenter->switchRequested();
    }
    return true;
}

platform::Result<void> SceneRunner::switchScenes() {
    while (m_pendingScene) {
        const std::string name = std::move(*m_pendingScene);
        // Cleared before the load, because the new scene may ask for another one as it starts;
        // clearing afterwards would lose that request.
        m_pendingScene.reset();
        if (auto replaced = replaceScene(name); !replaced) {
            return platform::Error{"scene " + name + " does not load: " + replaced.error().message};
        }
    }
    return {};
}

platform::Result<void> SceneRunner::restart() {
    if (m_presenter != nullptr) {
        m_presenter->show(nullptr);
    }
    // The scene goes first, as it was built on the environment replaced below, and a request still
    // waiting is dropped. If the reload then fails, there is no scene to fall back on.
    m_scene.reset();
    m_pendingScene.reset();
    m_services.reopenStore();
    m_environment = makeEnvironment();
    m_pendingScene = m_sceneName;
    return switchScenes();
}

platform::KeyValueStore& SceneRunner::store() {
    return m_services.store();
}

void SceneRunner::present(ScenePresenter* presenter) {
    if (m_presenter != nullptr) {
        m_presenter->show(nullptr);
    }
    m_presenter = presenter;
    if (m_presenter != nullptr) {
        m_presenter->show(m_scene.get());
    }
}

platform::Result<void> SceneRunner::replaceScene(std::string_view name) {
    auto next = std::make_unique<ui::Scene>(*m_environment);
    next->setViewportSize(launch::phoneScreenSize);
    if (const auto loaded = ui::scene_file::loadSceneFile(name, m_registry, *next); !loaded) {
        return platform::Error{loaded.error().describe()};
    }
    // The presenter lets go of the old scene before it is destroyed.
    if (m_presenter != nullptr) {
        m_presenter->show(nullptr);
    }
    m_scene = std::move(next);
    m_sceneName = std::string(name);
    if (m_presenter != nullptr) {
        m_presenter->show(m_scene.get());
    }
    m_scene->startShownComponents();
    if (m_presenter != nullptr) {
        m_presenter->runFrame(0);
    } else {
        m_scene->advance(0);
    }
    return {};
}

} // namespace host
