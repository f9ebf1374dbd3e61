#pragma once

#include "headless/target_path.h"
#include "platform/result.h"

#include <string_view>

namespace ui {
class Component;
class Scene;
class SceneObject;
} // namespace ui

namespace headless {

// The object a target names in the shown tree (templates are not searched), or why there is none.
platform::Result<ui::SceneObject*> resolveTarget(const ui::Scene& scene, const TargetPath& target);

// The one component of type `typeName` in the shown tree, hidden objects included; an error when
// there is none or more than one.
platform::Result<ui::Component*> findSoleComponent(const ui::Scene& scene,
                                                   std::string_view typeName);

// Calls `visit` on `object` and every object under it, depth-first, hidden ones included, with the
// depth below `object`; stops when `visit` returns false.
template <class Visit>
bool visitSubtree(ui::SceneObject& object, Visit&& visit, int depth = 0);

} // namespace headless

#include "ui/scene_object.h"

template <class Visit>
bool headless::visitSubtree(ui::SceneObject& object, Visit&& visit, int depth) {
    if (!visit(object, depth)) {
        return false;
    }
    for (ui::SceneObject* child : object.children()) {
        if (!visitSubtree(*child, visit, depth + 1)) {
            return false;
        }
    }
    return true;
}
