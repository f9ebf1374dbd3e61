#pragma once

#include "platform/result.h"
#include "ui/component.h"
#include "ui/routine.h"
#include "ui/value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

class SceneObject;

// One declared field of a component type: read and written by name and kind, so that the scene
// loader can set it and cloning can copy it.
class Field {
public:
    using Getter = std::function<FieldValue(const Component&)>;
    using Setter = std::function<void(Component&, FieldValue&&)>;
    // What the object of a reference field must carry, checked when a scene sets the field.
    struct Target {
        // What it is called in load faults ("text label").
        std::string (*name)();
        bool (*carriedBy)(const SceneObject& object);
    };

    Field(std::string name, FieldKind kind, Getter get, Setter set,
          std::optional<Target> target = std::nullopt);

    // The field's name, as the scene file writes it.
    const std::string& name() const { return m_name; }
    // The kind of value it holds.
    FieldKind kind() const { return m_kind; }
    // What a referenced object must carry; empty when any object will do.
    const std::optional<Target>& target() const { return m_target; }
    // True when every scene must write the field: a component that leaves it out does not load.
    bool isRequired() const { return m_required; }
    // This field, marked as one that every scene must write.
    Field required() && {
        m_required = true;
        return std::move(*this);
    }
    // The current value on `component`.
    FieldValue get(const Component& component) const { return m_get(component); }
    // Stores `value` on `component`; an error naming the field and both kinds when the kinds
    // differ.
    platform::Result<void> set(Component& component, FieldValue value) const;

private:
    std::string m_name;
    FieldKind m_kind;
    Getter m_get;
    Setter m_set;
    std::optional<Target> m_target;
    bool m_required = false;
};

// One public operation of a component type, with no argument or one.
class Operation {
public:
    using Call = std::function<void(Component&, const Argument&)>;

    Operation(std::string name, ArgumentKind argumentKind, Call call);

    // The operation's name, as the scene file writes it.
    const std::string& name() const { return m_name; }
    // The kind of its argument (None when it takes none).
    ArgumentKind argumentKind() const { return m_argumentKind; }
    // An error naming the operation when it cannot take an argument of `kind`.
    platform::Result<void> checkArgument(ArgumentKind kind) const;
    // Calls the operation on `target`; false (and no call) when the argument is of another kind.
    bool invoke(Component& target, const Argument& argument) const;

private:
    std::string m_name;
    ArgumentKind m_argumentKind;
    Call m_call;
};

// A routine that can be started by name.
struct NamedRoutine {
    std::string name;
    std::function<Routine(Component&)> make;
};

// A component type: its name, how to make one, and its fields, operations and named routines.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentType(std::string name, ClassKey madeClass, Factory factory, std::vector<Field> fields,
                  std::vector<Operation> operations, std::vector<NamedRoutine> routines);

    // The table of component class T, which must be default-constructible.
    template <class T>
    static ComponentType of(std::string name, std::vector<Field> fields,
                            std::vector<Operation> operations = {},
                            std::vector<NamedRoutine> routines = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        return ComponentType(
            std::move(name), ui::classKey<T>(),
            [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, std::move(fields),
            std::move(operations), std::move(routines));
    }

    // The type's name, as the scene file writes it.
    const std::string& name() const { return m_name; }
    // The key of the class its components are.
    ClassKey classKey() const { return m_class; }
    // A new, unattached component of this type.
    std::unique_ptr<Component> create() const;
    // The declared fields, in declaration order.
    const std::vector<Field>& fields() const { return m_fields; }
    // The field called `name`, or nullptr.
    const Field* findField(std::string_view name) const;
    // The operation called `name`, or nullptr.
    const Operation* findOperation(std::string_view name) const;
    // The routine called `name`, or nullptr.
    const NamedRoutine* findRoutine(std::string_view name) const;
    // Looks up operation `name` and checks that it takes an argument of `kind`.
    platform::Result<const Operation*> operationFor(std::string_view name, ArgumentKind kind) const;

private:
    std::string m_name;
    ClassKey m_class;
    Factory m_factory;
    std::vector<Field> m_fields;
    std::vector<Operation> m_operations;
    std::vector<NamedRoutine> m_routines;
};

namespace detail {

template <class M>
constexpr bool isFieldType =
    std::is_same_v<M, bool> || std::is_same_v<M, std::int32_t> || std::is_same_v<M, float> ||
    std::is_same_v<M, std::uint8_t> || std::is_same_v<M, std::string> || std::is_same_v<M, Color> ||
    std::is_same_v<M, DrawMode> || std::is_same_v<M, Ref> || std::is_same_v<M, std::vector<Ref>> ||
    std::is_same_v<M, Picture> || std::is_same_v<M, std::vector<Picture>> ||
    std::is_same_v<M, TextResource>;

template <class A>
using StoredArgument = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string_view>,
                                          std::string, std::remove_cvref_t<A>>;

} // namespace detail

// Declares field `name` stored in member `member` of component class C.
template <class C, class M>
Field field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<Component, C>);
    static_assert(detail::isFieldType<M>, "not a kind of field a scene can set");
    const auto kind = kindOf(FieldValue(std::in_place_type<M>));
    return Field(
        std::move(name), kind,
        [member](const Component& c) {
            return FieldValue(std::in_place_type<M>, static_cast<const C&>(c).*member);
        },
        [member](Component& c, FieldValue&& v) {
            static_cast<C&>(c).*member = std::get<M>(std::move(v));
        });
}

// Declares operation `name`, calling `method` with no argument.
template <class C>
Operation operation(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<Component, C>);
    return Operation(std::move(name), ArgumentKind::None,
                     [method](Component& c, const Argument&) { (static_cast<C&>(c).*method)(); });
}

// Declares operation `name`, calling `method` with its one argument (bool, int32, float or string).
template <class C, class A>
Operation operation(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<Component, C>);
    using Stored = detail::StoredArgument<A>;
    return Operation(std::move(name), argumentKindOf<A>(),
                     [method](Component& c, const Argument& argument) {
                         (static_cast<C&>(c).*method)(std::get<Stored>(argument));
                     });
}

// Declares the routine `name`, made by calling `method`.
template <class C>
NamedRoutine routine(std::string name, Routine (C::*method)()) {
    static_assert(std::is_base_of_v<Component, C>);
    return NamedRoutine{std::move(name),
                        [method](Component& c) { return (static_cast<C&>(c).*method)(); }};
}

} // namespace ui
