/*
 * Looks the object up by id on each access, caching no pointer.
 */
#include "ui/ref.h"

#include "ui/scene.h"

namespace ui {

Ref::Ref(const SceneObject& object) : scene_(&object.scene()), id_(object.id()) {}

SceneObject* Ref::get() const {
    return scene_ ? scene_->find(id_) : nullptr;
}

} // namespace ui
