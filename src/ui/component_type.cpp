/*
 * Gives access to component members by name: a type table finds a field, operation or routine by
 * linear search, and the entry found runs a stored callable on the component passed in. Kinds are
 * compared before a setter or call runs, because the callables built by the header's templates
 * unpack the value with std::get of one fixed type.
 */
#include "ui/component_type.h"

#include <algorithm>

namespace ui {

namespace {

template <class T>
const T* findByName(const std::vector<T>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const T& e) { return e.name() == name; });
    // The pointer leads into `entries`, so it lasts only while that vector is alive and unchanged.
    // Of two entries with the same name the first wins.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

Field::Field(std::string name, FieldKind kind, Getter get, Setter set, std::optional<Target> target)
    : name_(std::move(name)), kind_(kind), get_(std::move(get)), set_(std::move(set)),
      target_(target) {}

platform::Result<void> Field::set(Component& component, FieldValue value) const {
    // No conversion is tried. A value of another kind has to stop here, since std::get in the
    // setter would throw on it.
    if (kindOf(value) != kind_) {
        return platform::Error{"field " + name_ + " holds a " + std::string(nameOf(kind_)) +
                               ", not a " + std::string(nameOf(kindOf(value)))};
    }
    set_(component, std::move(value));
    return {};
}

Operation::Operation(std::string name, ArgumentKind argumentKind, Call call)
    : name_(std::move(name)), argumentKind_(argumentKind), call_(std::move(call)) {}

platform::Result<void> Operation::checkArgument(ArgumentKind kind) const {
    if (kind == argumentKind_) {
        return {};
    }
    if (argumentKind_ == ArgumentKind::None) {
        return platform::Error{"operation " + name_ + " takes no argument, not a " +
                               std::string(nameOf(kind))};
    }
    return platform::Error{
        "operation " + name_ + " takes a " + std::string(nameOf(argumentKind_)) + ", not " +
        (kind == ArgumentKind::None ? std::string("nothing") : "a " + std::string(nameOf(kind)))};
}

bool Operation::invoke(Component& target, const Argument& argument) const {
    if (kindOf(argument) != argumentKind_) {
        return false;
    }
    call_(target, argument);
    return true;
}

ComponentType::ComponentType(std::string name, Factory factory, std::vector<Field> fields,
                             std::vector<Operation> operations, std::vector<NamedRoutine> routines)
    : name_(std::move(name)), factory_(std::move(factory)), fields_(std::move(fields)),
      operations_(std::move(operations)), routines_(std::move(routines)) {}

std::unique_ptr<Component> ComponentType::create() const {
    auto component = factory_();
    // The component keeps a bare pointer to this table, so the table must stay at its address for
    // as long as components made from it use their type.
    component->type_ = this;
    return component;
}

const Field* ComponentType::findField(std::string_view name) const {
    return findByName(fields_, name);
}

const Operation* ComponentType::findOperation(std::string_view name) const {
    return findByName(operations_, name);
}

const NamedRoutine* ComponentType::findRoutine(std::string_view name) const {
    const auto found = std::find_if(routines_.begin(), routines_.end(),
                                    [&](const NamedRoutine& r) { return r.name == name; });
    return found == routines_.end() ? nullptr : &*found;
}

platform::Result<const Operation*> ComponentType::operationFor(std::string_view name,
                                                               ArgumentKind kind) const {
    const Operation* operation = findOperation(name);
    if (operation == nullptr) {
        return platform::Error{name_ + " has no operation " + std::string(name)};
    }
    // The operation's message doesn't say which type it belongs to, so the type's name goes in
    // front: for a type Panel, "Panel: operation open takes no argument, ...".
    if (auto checked = operation->checkArgument(kind); !checked) {
        return platform::Error{name_ + ": " + checked.error().message};
    }
    return operation;
}

} // namespace ui
