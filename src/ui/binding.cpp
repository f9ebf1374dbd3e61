/*
 * Settles the operation and checks the argument's kind once, when a binding is made, so that a
 * later call only has to find the component on its target.
 */
#include "ui/binding.h"

#include "ui/clone_map.h"
#include "ui/component_type.h"
#include "ui/scene_object.h"

namespace ui {

platform::Result<Binding> Binding::make(Ref target, const ComponentType& type,
                                        std::string_view operation, BindingArgument argument,
                                        ArgumentKind eventKind) {
    // The event's value is not known yet, so its announced kind is checked instead: a float event
    // fits only an operation that takes a float.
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
    SceneObject* object = m_target.get();
    // Looked up at each call, so no component pointer is kept that could go stale.
    Component* component = object ? object->componentOfType(*m_type) : nullptr;
    if (component == nullptr) {
        return;
    }
    if (std::holds_alternative<EventValue>(m_argument)) {
        m_operation->invoke(*component, eventValue);
    } else {
        m_operation->invoke(*component, std::get<Argument>(m_argument));
    }
}

void Binding::remap(const CloneMap& map) {
    m_target = map.remap(m_target);
}

} // namespace ui
