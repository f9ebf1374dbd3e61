/*
 * Finds a scene's text by name, has it parsed and builds the result into the caller's scene,
 * handing back the first fault met.
 */
#include "ui/scene_file/scene_loader.h"

#include "platform/resources.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_builder.h"
#include "ui/scene_file/scene_parser.h"

namespace ui::scene_file {

std::string sceneFileName(std::string_view name) {
    return "scenes/" + std::string(name) + ".xml";
}

platform::Result<void> loadSceneFile(std::string_view name, const ComponentRegistry& registry,
                                     Scene& scene) {
    const std::string file = sceneFileName(name);
    // Checked before any lookup, so a name such as "../x" never becomes part of a resource path.
    if (!isValidObjectName(name)) {
        return platform::Error{"a scene name holds only ASCII letters, digits, '_' and '-'", file};
    }
    // The resource is asked for without ".xml"; `file`, which has it, serves messages and include
    // checks.
    const auto text = scene.environment().resources.text("scenes/" + std::string(name));
    if (!text) {
        return platform::Error{"no such scene among the resources", file};
    }
    const platform::Resources& resources = scene.environment().resources;
    auto parsed = parseSceneText(*text, file, [&](std::string_view path) {
        return resources.text("scenes/" + std::string(path));
    });
    if (!parsed) {
        return parsed.error();
    }
    return buildScene(parsed.value(), registry, scene);
}

} // namespace ui::scene_file
