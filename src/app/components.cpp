/*
 * Fills the caller's registry with the shell's nine component types, one add call each.
 */
#include "app/components.h"

#include "app/anim_handler.h"
#include "app/choice_marks.h"
#include "app/current_screen_mark.h"
#include "app/mode_colours.h"
#include "app/nav_bar.h"
#include "app/scene_openers.h"
#include "app/screen_control.h"
#include "app/theme_interface.h"

namespace app {

// The list is kept by hand: a new component type needs its own include and its own line here.
void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<ScreenControl>();
    registry.add<AnimHandler>();
    registry.add<CurrentScreenMark>();
    registry.add<BackMenuButton>();
    registry.add<CalculatorSceneManager>();
    registry.add<NavBar>();
    registry.add<ThemeInterface>();
    registry.add<ChoiceMarks>();
    registry.add<ModeColours>();
}

} // namespace app
