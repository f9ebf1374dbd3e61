/*
 * Supplies a benchmark with the services a scene needs, on a settings folder wiped at both ends of
 * its life, and finds scene objects by name.
 */
#include "common/bench_world.h"

#include "ui/scene.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace bench {

SettingsFile::SettingsFile(std::string_view name)
    : m_path(std::filesystem::temp_directory_path() / ("vitanor-" + std::string(name)) /
             "settings") {
    // Also clears what a run ended by std::exit left behind, since that skips the destructors of
    // locals.
    std::filesystem::remove_all(m_path.parent_path());
}

SettingsFile::~SettingsFile() {
    // With the error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path.parent_path(), ignored);
}

platform::NumberFormat azerbaijaniFormat() {
    return platform::NumberFormat::forLocale("az-AZ").value_or(platform::NumberFormat::invariant());
}

// Members are built in declaration order: the settings folder is emptied before the store gets its
// path, and the environment comes last because it takes the others.
World::World(std::string_view name, platform::NumberFormat numberFormat,
             const std::filesystem::path& resourceDir)
    : m_settings(name), m_numberFormat(std::move(numberFormat)), m_resources(resourceDir),
      m_store(m_settings.path()), m_environment{m_numberFormat, m_resources, m_store,
                                                m_systemBars,   m_metrics,   m_host} {}

ui::SceneObject& named(const ui::Scene& scene, std::string_view name) {
    if (auto* object = scene.root().findDescendant(name)) {
        return *object;
    }
    std::fprintf(stderr, "the scene has no object %.*s\n", static_cast<int>(name.size()),
                 name.data());
    std::exit(1);
}

} // namespace bench
