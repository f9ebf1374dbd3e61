/*
 * Brings up the main scene in a fixed order: component types registered, viewport set, file
 * loaded, shown components started.
 */
#include "common/main_scene.h"

#include "program/all_components.h"
#include "ui/scene_file/scene_loader.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {

MainScene::MainScene(std::string_view name, platform::NumberFormat numberFormat,
                     const std::filesystem::path& resourceDir, std::optional<ui::Size> viewport)
    : m_world(name, std::move(numberFormat), resourceDir), m_scene(m_world.environment()) {
    program::registerAllComponents(m_registry);
    // Set before loading, so that the scene already has this size while its objects are made;
    // without one it keeps its initial size.
    if (viewport) {
        m_scene.setViewportSize(*viewport);
    }
    if (const auto loaded = ui::scene_file::loadSceneFile("Main", m_registry, m_scene); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().describe().c_str());
        std::exit(1);
    }
    m_scene.startShownComponents();
}

} // namespace bench
