#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"

#include <vector>

namespace app {

// Colours the parts of a row that is cloned at run time in the current mode, day or night, as
// soon as the row first shows, and again at every theme event. A colour applier waits for the
// next theme event, which leaves such a row in its template's colours until then; this sits on
// the rows' templates so that they read at night from the start.
class ModeColours : public ui::Component {
public:
    // Images coloured ImageDay by day and ImageNight at night.
    std::vector<ui::Ref> Images;
    ui::Color ImageDay;
    ui::Color ImageNight;
    // Labels and rich-text labels coloured TextDay by day and TextNight at night.
    std::vector<ui::Ref> Texts;
    ui::Color TextDay{50, 50, 50, 255};
    ui::Color TextNight{255, 255, 255, 255};

    // Colours the parts for the controller's mode and follows its theme event.
    void start() override;
    // Colours the parts for night mode or day mode.
    void apply(bool night);

    static const ui::ComponentType& type();
};

} // namespace app
