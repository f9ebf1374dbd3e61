/*
 * Changes flags on the animator of the handler's own object, through operations that type() lists
 * by name.
 */
#include "app/anim_handler.h"

#include "app/screen_control.h"
#include "ui/scene_object.h"
#include "ui/stop.h"

namespace app {

void AnimHandler::resetAnim() {
    ui::require(object().animator()).setBool("openAnim", false);
    // Other screens only get the flag reset.
    if (screenMan->isEnergyCalc) {
        screenMan->unhideChoiseObj();
    }
}

void AnimHandler::resetAnim2() {
    auto& animator = ui::require(object().animator());
    // Writes the opposite of what it reads, so two calls cancel out.
    animator.setBool("openMenu", !animator.getBool("openMenu"));
}

const ui::ComponentType& AnimHandler::type() {
    using C = AnimHandler;
    static const auto table = ui::ComponentType::of<C>(
        "AnimHandler", {ui::field("screenMan", &C::screenMan).required()},
        {ui::operation("resetAnim", &C::resetAnim), ui::operation("resetAnim2", &C::resetAnim2)});
    return table;
}

} // namespace app
