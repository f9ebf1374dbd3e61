/*
 * Lets components be made, filled and called by name, with kinds checked at run time. The stored
 * setters and calls cast the component and unpack the value as one fixed type, so Field::set and
 * Operation::invoke compare kinds before they run them. Lookups return pointers into the type's
 * own vectors, which bindings keep, so a type must stay in place while these are in use.
 */
#include "ui/component_type.h"

#include <algorithm>

namespace ui {

namespace {

// Scans in declaration order, so the first of two entries with the same name wins.
template <class T>
const T* findByName(const std::vector<T>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const T& e) { return e.name() == name; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

Field::Field(std::string name, FieldKind kind, Getter get, Setter set, std::optional<Target> target)
    : m_name(std::move(name)), m_kind(kind), m_get(std::move(get)), m_set(std::move(set)),
      m_target(target) {}

platform::Result<void> Field::set(Component& component, FieldValue value) const {
    // Kinds must match exactly, as no conversion is tried; on a mismatch the component keeps its
    // old value.
    if (kindOf(value) != m_kind) {
        return platform::Error{"field " + m_name + " holds a " + std::string(nameOf(m_kind)) +
                               ", not a " + std::string(nameOf(kindOf(value)))};
    }
    m_set(component, std::move(value));
    return {};
}

Operation::Operation(std::string name, ArgumentKind argumentKind, Call call)
    : m_name(std::move(name)), m_argumentKind(argumentKind), m_call(std::move(call)) {}

platform::Result<void> Operation::checkArgument(ArgumentKind kind) const {
    if (kind == m_argumentKind) {
        return {};
    }
    if (m_argumentKind == ArgumentKind::None) {
        return platform::Error{"operation " + m_name + " takes no argument, not a " +
                               std::string(nameOf(kind))};
    }
    return platform::Error{
        "operation " + m_name + " takes a " + std::string(nameOf(m_argumentKind)) + ", not " +
        (kind == ArgumentKind::None ? std::string("nothing") : "a " + std::string(nameOf(kind)))};
}

bool Operation::invoke(Component& target, const Argument& argument) const {
    // Checked again here because an event's value arrives only at the call, long after
    // operationFor compared the kinds.
    if (kindOf(argument) != m_argumentKind) {
        return false;
    }
    m_call(target, argument);
    return true;
}

ComponentType::ComponentType(std::string name, ClassKey madeClass, Factory factory,
                             std::vector<Field> fields, std::vector<Operation> operations,
                             std::vector<NamedRoutine> routines)
    : m_name(std::move(name)), m_class(madeClass), m_factory(std::move(factory)),
      m_fields(std::move(fields)), m_operations(std::move(operations)),
      m_routines(std::move(routines)) {}

std::unique_ptr<Component> ComponentType::create() const {
    auto component = m_factory();
    // The component keeps the address of this very object, so a type must not be moved or
    // destroyed while components made from it live.
    component->m_type = this;
    return component;
}

const Field* ComponentType::findField(std::string_view name) const {
    return findByName(m_fields, name);
}

const Operation* ComponentType::findOperation(std::string_view name) const {
    return findByName(m_operations, name);
}

const NamedRoutine* ComponentType::findRoutine(std::string_view name) const {
    // NamedRoutine has a plain `name` member instead of a name() method, so findByName does not
    // fit it.
    const auto found = std::find_if(m_routines.begin(), m_routines.end(),
                                    [&](const NamedRoutine& r) { return r.name == name; });
    return found == m_routines.end() ? nullptr : &*found;
}

platform::Result<const Operation*> ComponentType::operationFor(std::string_view name,
                                                               ArgumentKind kind) const {
    const Operation* operation = findOperation(name);
    if (operation == nullptr) {
        return platform::Error{m_name + " has no operation " + std::string(name)};
    }
    // The operation's message names only the operation, so the type's name is put in front.
    if (auto checked = operation->checkArgument(kind); !checked) {
        return platform::Error{m_name + ": " + checked.error().message};
    }
    return operation;
}

} // namespace ui
