#pragma once

#include "platform/result.h"
#include "ui/ref.h"
#include "ui/value.h"

#include <string_view>
#include <variant>

namespace ui {

class CloneMap;
class ComponentType;
class Operation;

// Marks a binding whose operation takes the control event's own value as its argument.
struct EventValue {
    friend bool operator==(EventValue, EventValue) { return true; }
};

// A binding's argument: a constant (or none), or the event's value.
using BindingArgument = std::variant<Argument, EventValue>;

// A call of a component's operation, set in the scene: which object, which component type on it,
// which operation, and with which argument. Kept as data so that cloning can retarget it.
class Binding {
public:
    // A checked binding of operation `operation` of the component of `type` on `target`, for an
    // event that carries a value of `eventKind`; an error naming the fault otherwise.
    static platform::Result<Binding> make(Ref target, const ComponentType& type,
                                          std::string_view operation, BindingArgument argument,
                                          ArgumentKind eventKind);

    // Calls the operation with the constant or with `eventValue`; nothing when the object is gone
    // or no longer carries a component of the type.
    void invoke(const Argument& eventValue) const;
    // Points the binding at the clone's object when it targeted an object of the template.
    void remap(const CloneMap& map);

    // The object whose component is called.
    const Ref& target() const { return m_target; }
    // The component type looked up on that object.
    const ComponentType& componentType() const { return *m_type; }
    // The operation called.
    const Operation& operation() const { return *m_operation; }
    // The argument given.
    const BindingArgument& argument() const { return m_argument; }

private:
    Binding(Ref target, const ComponentType& type, const Operation& operation,
            BindingArgument argument)
        : m_target(target), m_type(&type), m_operation(&operation),
          m_argument(std::move(argument)) {}

    Ref m_target;
    const ComponentType* m_type;
    const Operation* m_operation;
    BindingArgument m_argument;
};

} // namespace ui
