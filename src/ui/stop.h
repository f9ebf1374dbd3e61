#pragma once

#include "ui/ref.h"
#include "ui/scene_object.h"

#include <exception>

namespace ui {

// Thrown by a component operation that meets a missing object, element or entry: it ends that
// operation and the operations that called it within the current event, keeping what was done
// before. The event loop ends the event quietly, since such a stop is an expected outcome.
class Stop : public std::exception {
public:
    const char* what() const noexcept override { return "operation stopped"; }
};

// The object `ref` names; stops the operation when it is empty or gone.
inline SceneObject& require(const Ref& ref) {
    SceneObject* object = ref.get();
    if (object == nullptr) {
        throw Stop();
    }
    return *object;
}

// `pointer` itself; stops the operation when it is null.
template <class T>
T& require(T* pointer) {
    if (pointer == nullptr) {
        throw Stop();
    }
    return *pointer;
}

} // namespace ui
