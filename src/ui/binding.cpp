/*
 * Ties an event to an operation of a component on another object. The operation is checked once
 * against the kind of argument, when the binding is made; each call then looks the component up
 * afresh, so a vanished target turns the call into nothing.
 */
#include "ui/binding.h"

#include "ui/clone_map.h"
#include "ui/component_type.h"
#include "ui/scene_object.h"

namespace ui {

platform::Result<Binding> Binding::make(Ref target, const ComponentType& type,
                                        std::string_view operation, BindingArgument argument,
                                        ArgumentKind eventKind) {
    // An argument taken from the event is checked by the event's kind, a constant by its own.
    const ArgumentKind given = std::holds_alternative<EventValue>(argument)
                                   ? eventKind
                                   : kindOf(std::get<Argument>(argument));
    auto found = type.operationFor(operation, given);
    if (!found) {
        return found.error();
    }
    return Binding(target, type, *found.value(), std::move(argument));
}

void Binding::invoke(const Argument& eventValue) const {
    SceneObject* object = target_.get();
    Component* component = object ? object->componentOfType(*type_) : nullptr;
    if (component == nullptr) {
        return;
    }
    if (std::holds_alternative<EventValue>(argument_)) {
        operation_->invoke(*component, eventValue);
    } else {
        operation_->invoke(*component, std::get<Argument>(argument_));
    }
}

void Binding::remap(const CloneMap& map) {
    // Only the target changes; type, operation and argument serve template and clone alike.
    target_ = map.remap(target_);
}

} // namespace ui
