/*
 * Maps names to component types by pointer, without owning them; a taken name keeps its first
 * type.
 */
#include "ui/registry.h"

#include "ui/component_type.h"

namespace ui {

bool ComponentRegistry::add(const ComponentType& type) {
    return types_.emplace(type.name(), &type).second;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

} // namespace ui
