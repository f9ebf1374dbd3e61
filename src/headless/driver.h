#pragma once

#include "headless/script_command.h"
#include "platform/system_bars.h"
#include "ui/environment.h"
#include "ui/text_metrics.h"

#include <iosfwd>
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
class SceneObject;
} // namespace ui

namespace headless {

// Runs a scene without a window: the clock moves only when a script says so, and every command
// acts through the same paths as real input. Its output is a transcript: what the inspecting
// commands print, "not clickable T", and "error: line N: ..." for lines that failed.
class Driver final : public ui::SceneHost {
public:
    // What a window lends the driver when it shows the scene: its system bars and its text
    // metrics, in place of the recording and the approximate ones.
    struct Presentation {
        platform::SystemBars& systemBars;
        const ui::TextMetrics& textMetrics;
    };

    Driver(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
           std::ostream& out, std::ostream& err,
           std::optional<Presentation> presentation = std::nullopt);
    ~Driver() override;

    // Loads scene `name`, starts its shown components and runs one frame. False, with the fault
    // on the error stream, when the scene cannot be loaded.
    bool open(std::string_view name);
    // Runs the script one line at a time; a failed line is reported and the next one runs.
    // False when any line failed.
    bool run(std::istream& script);
    // Runs one script line, numbered `lineNumber` in messages; false when it failed.
    bool runLine(std::string_view line, int lineNumber);

    // Takes note of a scene to load once the current command's event is over.
    bool loadScene(std::string_view name) override;

    // The scene running now.
    ui::Scene& scene() const { return *m_scene; }
    // The system-bar requests made so far.
    const platform::RecordingSystemBars& systemBars() const { return m_systemBars; }

private:
    struct Failure {
        std::string message;
    };

    std::unique_ptr<ui::Environment> makeEnvironment();
    void execute(const ScriptCommand& command);
    void wait(double seconds);
    // Replaces the scene if one asked for another; a failed load keeps the current scene.
    void switchScenes();
    std::unique_ptr<ui::Scene> build(std::string_view name, std::string& error);
    void restart();

    ui::SceneObject& target(const TargetPath& path) const;
    // The first shown object at or under `path` that carries an element `E`; `what` names it in
    // the error when there is none.
    template <class E>
    ui::SceneObject& shownWith(const TargetPath& path, std::string_view what) const;

    const ui::ComponentRegistry& m_registry;
    launch::PlatformServices& m_services;
    std::ostream& m_out;
    std::ostream& m_err;
    platform::RecordingSystemBars m_systemBars;
    ui::ApproximateTextMetrics m_textMetrics;
    std::optional<Presentation> m_presentation;
    std::unique_ptr<ui::Environment> m_environment;
    std::unique_ptr<ui::Scene> m_scene;
    std::string m_sceneName;
    std::optional<std::string> m_pendingScene;
};

} // namespace headless
