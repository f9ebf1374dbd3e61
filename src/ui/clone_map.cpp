/*
 * Translates a reference from a template to its clone, returning unrecorded or scene-less
 * references unchanged.
 */
#include "ui/clone_map.h"

namespace ui {

Ref CloneMap::remap(const Ref& ref) const {
    const auto copy = copies_.find(ref.id());
    if (copy == copies_.end() || ref.scene() == nullptr) {
        return ref;
    }
    return Ref(*ref.scene(), copy->second);
}

} // namespace ui
