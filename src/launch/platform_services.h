#pragma once

#include "launch/command_line.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/result.h"
#include "ui/environment.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class SystemBars;
}

namespace ui {
class TextMetrics;
}

namespace launch {

// The platform services both backends share, made from the command line: the number format, the
// resources and the settings store. The backend adds its system bars, text metrics and scene host.
class PlatformServices {
public:
    // Resolves the options and their defaults: --locale, else LC_ALL / LC_NUMERIC / LANG;
    // --resources, else the folder "resources" beside the executable; --store, else the settings
    // file under the XDG configuration folder. The error names what is missing or wrong.
    static platform::Result<std::unique_ptr<PlatformServices>>
    fromOptions(const Options& options, const std::filesystem::path& executableFolder);

    PlatformServices(platform::NumberFormat numberFormat, std::filesystem::path resourceRoot,
                     std::filesystem::path storeFile);

    const platform::NumberFormat& numberFormat() const { return m_numberFormat; }
    const platform::Resources& resources() const { return m_resources; }
    platform::KeyValueStore& store() { return *m_store; }
    // Reads the settings file again, as a new run of the program would.
    void reopenStore();

    // The environment of a scene: these services with the backend's own parts.
    ui::Environment environment(platform::SystemBars& systemBars, const ui::TextMetrics& metrics,
                                ui::SceneHost& host);

private:
    platform::NumberFormat m_numberFormat;
    platform::Resources m_resources;
    std::unique_ptr<platform::KeyValueStore> m_store;
};

// The folder of the running executable (from /proc/self/exe, else from argv[0]).
std::filesystem::path executableFolder(const char* argv0);

} // namespace launch
