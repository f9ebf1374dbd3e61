#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/scene_object.h"
#include "ui/stop.h"

#include <string>
#include <type_traits>
#include <utility>

namespace ui {

// A reference to an object that carries T: an element (TextLabel, InputField, Animator...) or a
// component. The scene loader refuses to set it to an object without T, so a component reaches T
// directly; the object can still be destroyed later, and then the access stops the operation.
template <class T>
class RefTo {
public:
    // An empty reference.
    RefTo() = default;
    // A reference to the object `ref` names.
    RefTo(Ref ref) : m_ref(std::move(ref)) {}

    // What T is called in load faults ("text label", "component ScreenControl").
    static std::string targetName();
    // True when `object` carries T.
    static bool carriedBy(const SceneObject& object) { return find(object) != nullptr; }

    // The plain reference.
    const Ref& ref() const { return m_ref; }
    // T, or nullptr when the object is empty, gone or without T.
    T* get() const {
        const SceneObject* object = m_ref.get();
        return object == nullptr ? nullptr : find(*object);
    }
    // T; stops the operation when the object is empty or gone.
    T& operator*() const { return require(get()); }
    T* operator->() const { return &**this; }
    // The object itself; stops the operation when it is empty or gone.
    SceneObject& object() const { return require(m_ref); }

private:
    static T* find(const SceneObject& object) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return object.component<T>();
        } else {
            return object.element<T>();
        }
    }

    Ref m_ref;
};

namespace detail {

template <class E>
constexpr const char* elementName() {
    if constexpr (std::is_same_v<E, Image>) {
        return "image";
    } else if constexpr (std::is_same_v<E, TextLabel>) {
        return "text label";
    } else if constexpr (std::is_same_v<E, RichTextLabel>) {
        return "rich-text label";
    } else if constexpr (std::is_same_v<E, Button>) {
        return "button";
    } else if constexpr (std::is_same_v<E, Toggle>) {
        return "toggle";
    } else if constexpr (std::is_same_v<E, Dropdown>) {
        return "dropdown";
    } else if constexpr (std::is_same_v<E, InputField>) {
        return "input field";
    } else if constexpr (std::is_same_v<E, Slider>) {
        return "slider";
    } else if constexpr (std::is_same_v<E, ScrollView>) {
        return "scroll view";
    } else if constexpr (std::is_same_v<E, LayoutGroup>) {
        return "layout";
    } else {
        static_assert(std::is_same_v<E, Animator>, "not an element kind");
        return "animator";
    }
}

} // namespace detail

template <class T>
std::string RefTo<T>::targetName() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return "component " + T::type().name();
    } else {
        return detail::elementName<T>();
    }
}

// Declares field `name` stored in member `member` of component class C: a reference that the
// scene loader sets only to an object carrying T.
template <class C, class T>
Field field(std::string name, RefTo<T> C::*member) {
    static_assert(std::is_base_of_v<Component, C>);
    return Field(
        std::move(name), FieldKind::Ref,
        [member](const Component& c) {
            return FieldValue(std::in_place_type<Ref>, (static_cast<const C&>(c).*member).ref());
        },
        [member](Component& c, FieldValue&& v) {
            static_cast<C&>(c).*member = RefTo<T>(std::get<Ref>(std::move(v)));
        },
        Field::Target{&RefTo<T>::targetName, &RefTo<T>::carriedBy});
}

} // namespace ui
