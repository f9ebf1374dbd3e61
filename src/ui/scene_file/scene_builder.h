#pragma once

#include "platform/result.h"
#include "ui/scene_file/scene_description.h"

namespace ui {
class ComponentRegistry;
class Scene;
} // namespace ui

namespace ui::scene_file {

// Builds a described scene into `scene`, which should be empty: the objects under scene.root(), the
// templates under scene.templates(), elements, components with their fields, bindings, animators
// and the start order. Pictures and text resources are looked up in the scene's environment.
// Components are attached but not started. Returns the first fault; the scene is then partly built
// and is meant to be thrown away.
platform::Result<void> buildScene(const SceneDescription& description,
                                  const ComponentRegistry& registry, Scene& scene);

} // namespace ui::scene_file
