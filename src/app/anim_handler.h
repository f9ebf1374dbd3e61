#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"

namespace app {

class ScreenControl;

// Receives the end of the animations of its own object: the screen area's opening animation
// (resetAnim) and the side menu's (resetAnim2).
class AnimHandler : public ui::Component {
public:
    // The screen controller.
    ui::RefTo<ScreenControl> screenMan;

    // Puts "openAnim" back to rest; builds the energy rows when the energy screen is being shown.
    void resetAnim();
    // Flips "openMenu" (it does not force it to false).
    void resetAnim2();

    static const ui::ComponentType& type();
};

} // namespace app
