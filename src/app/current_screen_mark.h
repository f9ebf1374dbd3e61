#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"

#include <vector>

namespace app {

class ScreenControl;

// Marks the entry of a menu that leads to the controller's current screen: that entry's image
// takes `currentColour`, the others `otherColour`, and its control is the current one for
// assistive technology. Entries and screens pair up in order; before
// any screen was shown the first entry is the current one, as the app opens on the main menu.
class CurrentScreenMark : public ui::Component {
public:
    // The screen controller whose `currentScreen` decides.
    ui::RefTo<ScreenControl> controller;
    // The menu entries, each with an image.
    std::vector<ui::Ref> entries;
    // The screen panel each entry leads to.
    std::vector<ui::Ref> screens;
    ui::Color currentColour;
    ui::Color otherColour;

    // Colours the entries after the current screen.
    void Refresh();

    static const ui::ComponentType& type();
};

} // namespace app
