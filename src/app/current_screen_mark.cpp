/*
 * Recolours menu entries and sets their current state by comparing each entry's screen with the
 * controller's current one. Nothing here follows screen changes: `Refresh` has to be called after
 * each.
 */
#include "app/current_screen_mark.h"

#include "app/screen_control.h"
#include "ui/image.h"
#include "ui/scene_object.h"

#include <algorithm>

namespace app {

void CurrentScreenMark::Refresh() {
    const ui::SceneObject* current = controller->currentScreen.get();
    // With 5 entries and 4 screens only the first 4 are handled; the fifth keeps its look.
    const std::size_t count = std::min(entries.size(), screens.size());
    for (std::size_t i = 0; i < count; ++i) {
        ui::SceneObject* entry = entries[i].get();
        if (entry == nullptr) {
            continue;
        }
        const bool isCurrent = current != nullptr ? screens[i].get() == current : i == 0;
        // Image and control are handled separately, so an entry with only one of them still gets
        // that part.
        if (ui::Image* image = entry->image()) {
            image->setColor(isCurrent ? currentColour : otherColour);
        }
        if (ui::Selectable* control = entry->selectable()) {
            control->setCurrent(isCurrent);
        }
    }
}

const ui::ComponentType& CurrentScreenMark::type() {
    using C = CurrentScreenMark;
    static const auto table = ui::ComponentType::of<C>(
        "CurrentScreenMark",
        {ui::field("controller", &C::controller), ui::field("entries", &C::entries),
         ui::field("screens", &C::screens), ui::field("currentColour", &C::currentColour),
         ui::field("otherColour", &C::otherColour)},
        {ui::operation("Refresh", &C::Refresh)});
    return table;
}

} // namespace app
