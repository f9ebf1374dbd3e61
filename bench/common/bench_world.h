#pragma once

#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/environment.h"
#include "ui/text_metrics.h"

#include <filesystem>
#include <string_view>

namespace ui {
class Scene;
class SceneObject;
} // namespace ui

namespace bench {

// A settings file of its own for the benchmark `name`, in the temporary folder: its folder is
// emptied when this is made and removed when it ends, so that every run starts from no settings.
class SettingsFile {
public:
    explicit SettingsFile(std::string_view name);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The number format of az-AZ, with its decimal comma; the invariant one where it is unknown.
platform::NumberFormat azerbaijaniFormat();

// The services a scene runs with, headless: a fresh settings file, the resources of one folder,
// system bars that only record, approximate text metrics, and a host that opens no other scene.
class World {
public:
    // `name` names the settings file; the resources are read from `resourceDir`.
    World(std::string_view name, platform::NumberFormat numberFormat,
          const std::filesystem::path& resourceDir);

    ui::Environment& environment() { return m_environment; }

private:
    class NoScenes final : public ui::SceneHost {
    public:
        bool loadScene(std::string_view) override { return false; }
    };

    SettingsFile m_settings;
    platform::NumberFormat m_numberFormat;
    platform::Resources m_resources;
    platform::KeyValueStore m_store;
    platform::RecordingSystemBars m_systemBars;
    ui::ApproximateTextMetrics m_metrics;
    NoScenes m_host;
    ui::Environment m_environment;
};

// The object of `scene` called `name`; its absence ends the program with a message naming it.
ui::SceneObject& named(const ui::Scene& scene, std::string_view name);

} // namespace bench
