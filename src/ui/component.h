#pragma once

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
    SceneObject& object() const { return *object_; }
    // The scene of that object.
    Scene& scene() const;
    // The type table this component was made from.
    const ComponentType& componentType() const { return *type_; }
    // True once start() has run.
    bool started() const { return started_; }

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

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool started_ = false;
};

} // namespace ui
