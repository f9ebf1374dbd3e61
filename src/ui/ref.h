#pragma once

#include <compare>
#include <cstdint>

namespace ui {

class Scene;
class SceneObject;

// The creation number of a scene object: unique within its scene and increasing in creation order.
enum class ObjectId : std::uint64_t { None = 0 };

// A weak reference to a scene object; it never keeps the object alive and reads as empty once
// the object is destroyed. Components hold these, never raw pointers, in their fields.
class Ref {
public:
    // An empty reference.
    Ref() = default;
    // A reference to `object`.
    Ref(const SceneObject& object);
    // A reference to the object with `id` in `scene`, which may already be gone.
    Ref(Scene& scene, ObjectId id) : m_scene(&scene), m_id(id) {}

    // The object, or nullptr when the reference is empty or the object is gone.
    SceneObject* get() const;
    // The object, which must be alive.
    SceneObject& operator*() const { return *get(); }
    SceneObject* operator->() const { return get(); }
    // True while the object is alive.
    explicit operator bool() const { return get() != nullptr; }
    // True when no object was ever named (as opposed to one that is gone).
    bool empty() const { return m_id == ObjectId::None; }
    // The id of the named object, ObjectId::None for an empty reference.
    ObjectId id() const { return m_id; }
    // The scene of the named object, nullptr for an empty reference.
    Scene* scene() const { return m_scene; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }

private:
    Scene* m_scene = nullptr;
    ObjectId m_id = ObjectId::None;
};

} // namespace ui
