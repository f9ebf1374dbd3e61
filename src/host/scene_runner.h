#pragma once

#include "platform/result.h"
#include "ui/environment.h"

#include <functional>
#include <istream>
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
class TextMetrics;
} // namespace ui

namespace host {

// What a window adds to the scenes it shows. Without a presenter the scenes run unseen, laid out
// on the phone screen, and a frame is only the scene's own.
class ScenePresenter {
public:
    virtual ~ScenePresenter() = default;
    // The scene to draw from now on; nullptr before the shown one goes.
    virtual void show(ui::Scene* scene) = 0;
    // Runs one frame of the shown scene, `seconds` after the last one.
    virtual void runFrame(double seconds) = 0;
    // A scene was asked for: switchScenes() should run once the current event is over.
    virtual void switchRequested() = 0;
};

// The scenes of one run of the program, whichever backend shows them: loads a scene by name with
// the backend's system bars and text metrics, starts its shown components and runs its first
// frame, and replaces it by the scene a component asks for once the event that asked is over.
class SceneRunner final : public ui::SceneHost {
public:
    // `report` receives the one-line message of a refused scene request.
    SceneRunner(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                platform::SystemBars& systemBars, const ui::TextMetrics& textMetrics,
                std::function<void(const std::string&)> report);
    ~SceneRunner() override;

    // Loads scene `name` in place of the current one, starts it and runs one frame, then any
    // scene its start asked for. The error names the file, line and fault; the current scene then
    // stays.
    platform::Result<void> open(std::string_view name);
    // Takes note of scene `name` to load once the current event is over; false, with a report,
    // when the resources hold no such scene.
    bool loadScene(std::string_view name) override;
    // Loads the scenes asked for since the last switch. A scene that does not load leaves the
    // current one in place, and the error says which and why.
    platform::Result<void> switchScenes();
    // Ends the current scene, reads the settings file again and loads the scene anew, as a new
    // run of the program would.
    platform::Result<void> restart();

    // Shows the scenes through `presenter` from now on (nullptr: unseen), starting with this one.
    void present(ScenePresenter* presenter);

    // The scene running now, or nullptr.
    ui::Scene* scene() const { return m_scene.get(); }
    // The settings store the scenes use; restart() replaces it.
    platform::KeyValueStore& store();

private:
    std::unique_ptr<ui::Environment> makeEnvironment();
    platform::Result<void> replaceScene(std::string_view name);

    const ui::ComponentRegistry& m_registry;
    launch::PlatformServices& m_services;
    platform::SystemBars& m_systemBars;
    const ui::TextMetrics& m_textMetrics;
    std::function<void(const std::string&)> m_report;
    ScenePresenter* m_presenter = nullptr;
    std::unique_ptr<ui::Environment> m_environment;
    std::unique_ptr<ui::Scene> m_scene;
    std::string m_sceneName;
    std::optional<std::string> m_pendingScene;
};

// Runs a script of user steps on the scenes, and says whether every line ran; for a backend that
// lets the headless driver act before it shows the result.
using ScriptRunner = std::function<bool(SceneRunner& scenes, std::istream& script)>;

} // namespace host
