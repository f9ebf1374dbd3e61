#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace ui {
class ComponentRegistry;
class Scene;
} // namespace ui

namespace ui::scene_file {

// The resource path of scene `name`, as messages name it: "scenes/NAME.xml".
std::string sceneFileName(std::string_view name);

// Reads scene `name` from resources/scenes/NAME.xml of the scene's environment and builds it into
// `scene`, which should be empty (see buildScene). A name is made of ASCII letters, digits, '_'
// and '-', so that it cannot reach outside the scene folder. The caller starts the components.
platform::Result<void> loadSceneFile(std::string_view name, const ComponentRegistry& registry,
                                     Scene& scene);

} // namespace ui::scene_file
