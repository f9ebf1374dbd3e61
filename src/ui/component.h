#pragma once

#include "ui/class_key.h"
#include "ui/routine.h"

#include <string_view>

namespace ui {

class ComponentType;
class Scene;
class SceneObject;

// Base class of every component of the system: logic attached to a scene object, whose fields and
// operations its ComponentType lists for the scene loader and for cloning.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to.
    SceneObject& object() const { return *m_object; }
    // The scene of that object.
    Scene& scene() const;
    // The type table this component was made from.
    const ComponentType& componentType() const { return *m_type; }
    // The key of this component's class, as its type records it.
    ClassKey classKey() const;
    // True once start() has run.
    bool started() const { return m_started; }

    // Runs once, when the object is first shown, before the next frame.
    virtual void start() {}

protected:
    Component() = default;

    // Runs `routine` now until its first wait; it stops when this component's object is destroyed.
    void startRoutine(Routine routine);
    // Starts the routine listed under `name` in this component's type; false when there is none.
    bool startRoutine(std::string_view name);

private:
    friend class ComponentType;
    friend class SceneObject;
    friend class Scene;

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_started = false;
};

} // namespace ui
