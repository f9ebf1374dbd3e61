/*
 * Maps names to plain pointers, so registered types must outlive the registry.
 */
#include "ui/registry.h"

#include "ui/component_type.h"

namespace ui {

bool ComponentRegistry::add(const ComponentType& type) {
    // emplace leaves an existing entry untouched: the first type added under a name stays.
    return m_types.emplace(type.name(), &type).second;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto found = m_types.find(name);
    return found == m_types.end() ? nullptr : found->second;
}

} // namespace ui
