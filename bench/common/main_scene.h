#pragma once

#include "common/bench_world.h"
#include "ui/geometry.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace bench {

// The main scene of a resource folder in a World of its own, with every component type of the app,
// its shown components started.
class MainScene {
public:
    // `viewport`, when given, is the scene's size while it loads; a scene that does not load ends
    // the program with the loader's message.
    MainScene(std::string_view name, platform::NumberFormat numberFormat,
              const std::filesystem::path& resourceDir,
              std::optional<ui::Size> viewport = std::nullopt);

    ui::Scene& scene() { return m_scene; }

private:
    World m_world;
    ui::ComponentRegistry m_registry;
    ui::Scene m_scene;
};

} // namespace bench
