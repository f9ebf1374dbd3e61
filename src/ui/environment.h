#pragma once

#include <string_view>

namespace platform {
struct NumberFormat;
class Resources;
class KeyValueStore;
class SystemBars;
} // namespace platform

namespace ui {

class TextMetrics;

// Replaces the running scene by another, for components that open a scene by name.
class SceneHost {
public:
    virtual ~SceneHost() = default;
    // Asks for scene `name` to replace the current one after the current event; false, with a
    // message on stderr, when there is no such scene.
    virtual bool loadScene(std::string_view name) = 0;
};

// What components may use of the platform, handed to the scene instead of globals.
struct Environment {
    // The current culture's number format, for formatting and culture-aware parsing.
    const platform::NumberFormat& numberFormat;
    // The read-only resources shipped with the application.
    const platform::Resources& resources;
    // The persistent key-value store of settings.
    platform::KeyValueStore& store;
    // The system status and navigation bars.
    platform::SystemBars& systemBars;
    // Text measuring for the layout.
    const TextMetrics& textMetrics;
    // Scene replacement by name.
    SceneHost& sceneHost;
};

} // namespace ui
