/*
 * Turns the parsed options into the services a scene runs on, and finds the executable's folder.
 * fromOptions settles the locale, the resource folder and the settings path in that order and
 * returns at the first failure, so it constructs the object, which opens the store, only once all
 * three hold. environment() passes on whichever store is current, so reopenStore() has to come
 * before it for a scene to get the reread settings.
 */
#include "launch/platform_services.h"

#include <system_error>

namespace launch {

platform::Result<std::unique_ptr<PlatformServices>>
PlatformServices::fromOptions(const Options& options,
                              const std::filesystem::path& executableFolder) {
    platform::NumberFormat numberFormat = platform::NumberFormat::fromEnvironment();
    if (options.locale) {
        auto format = platform::NumberFormat::forLocaleName(*options.locale);
        if (!format) {
            return platform::Error{"unknown locale '" + *options.locale +
                                   "': give a name such as az-AZ or az_AZ.UTF-8"};
        }
        numberFormat = std::move(*format);
    }
    // Absolute, so that the paths made from it (the fonts' configuration file among them) hold
    // wherever they are read from.
    std::error_code error;
    const std::filesystem::path resources = std::filesystem::absolute(
        options.resources.value_or(executableFolder / "resources"), error);
    if (error || !std::filesystem::is_directory(resources, error)) {
        return platform::Error{"no resource folder at " +
                               options.resources.value_or(executableFolder / "resources").string()};
    }
    // Opened only for its error: a folder without read permission passes is_directory but fails
    // here, before the services are built.
    std::filesystem::directory_iterator listing(resources, error);
    if (error) {
        return platform::Error{"the resource folder " + resources.string() + " cannot be read (" +
                               error.message() + ")"};
    }
    const auto store = options.store ? options.store : platform::KeyValueStore::defaultPath();
    if (!store) {
        return platform::Error{
            "no place for the settings: set XDG_CONFIG_HOME or HOME, or give --store FILE"};
    }
    return std::make_unique<PlatformServices>(std::move(numberFormat), resources, *store);
}

PlatformServices::PlatformServices(platform::NumberFormat numberFormat,
                                   std::filesystem::path resourceRoot,
                                   std::filesystem::path storeFile)
    : m_numberFormat(std::move(numberFormat)), m_resources(std::move(resourceRoot)),
      m_store(std::make_unique<platform::KeyValueStore>(std::move(storeFile))) {}

void PlatformServices::reopenStore() {
    // Taken before the reset, which destroys the store that gives it. The new store is another
    // object, so references obtained from store() earlier dangle.
    std::filesystem::path file = m_store->file();
    m_store.reset();
    m_store = std::make_unique<platform::KeyValueStore>(std::move(file));
}

ui::Environment PlatformServices::environment(platform::SystemBars& systemBars,
                                              const ui::TextMetrics& metrics, ui::SceneHost& host) {
    return ui::Environment{m_numberFormat, m_resources, *m_store, systemBars, metrics, host};
}

std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    // A bare name found through PATH resolves against the current folder: "app" started in /home
    // gives /home, wherever the executable lies.
    const std::filesystem::path given = std::filesystem::absolute(argv0, error);
    return error ? std::filesystem::current_path() : given.parent_path();
}

} // namespace launch
