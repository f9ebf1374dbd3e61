/*
 * Forwards to the component's type or its object's scene, through pointers that start null and
 * must be set before these calls.
 */
#include "ui/component.h"

#include "ui/component_type.h"
#include "ui/scene.h"

namespace ui {

ClassKey Component::classKey() const {
    return m_type->classKey();
}

Scene& Component::scene() const {
    return m_object->scene();
}

void Component::startRoutine(Routine routine) {
    scene().startRoutine(*this, std::move(routine));
}

bool Component::startRoutine(std::string_view name) {
    return scene().startRoutine(*this, name);
}

} // namespace ui
