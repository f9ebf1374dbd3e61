/*
 * Swaps a reference's object id for its clone's, keeping the reference's own scene.
 */
#include "ui/clone_map.h"

namespace ui {

Ref CloneMap::remap(const Ref& ref) const {
    const auto copy = m_copies.find(ref.id());
    if (copy == m_copies.end() || ref.scene() == nullptr) {
        return ref;
    }
    return Ref(*ref.scene(), copy->second);
}

} // namespace ui
