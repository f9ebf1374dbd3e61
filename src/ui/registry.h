#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ui {

class ComponentType;

// The component types a scene may name, by name. Each folder of components offers a
// registerComponents(ComponentRegistry&) that adds its types.
class ComponentRegistry {
public:
    // Adds `type`; false (and nothing added) when its name is taken already.
    bool add(const ComponentType& type);
    // Adds the type of component class T (with a static T::type()).
    template <class T>
    bool add() {
        return add(T::type());
    }
    // The type called `name`, or nullptr.
    const ComponentType* find(std::string_view name) const;
    // Every type, by name.
    const std::map<std::string, const ComponentType*, std::less<>>& types() const {
        return m_types;
    }

private:
    std::map<std::string, const ComponentType*, std::less<>> m_types;
};

} // namespace ui
