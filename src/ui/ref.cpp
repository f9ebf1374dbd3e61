/*
 * Resolves a reference by looking its id up at each access.
 */
#include "ui/ref.h"

#include "ui/scene.h"

namespace ui {

Ref::Ref(const SceneObject& object) : m_scene(&object.scene()), m_id(object.id()) {}

SceneObject* Ref::get() const {
    return m_scene ? m_scene->find(m_id) : nullptr;
}

} // namespace ui
