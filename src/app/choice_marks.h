#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"

#include <vector>

namespace app {

class ScreenControl;

// Marks the current theme and pattern among the settings screen's swatches: of each list, the
// object at the controller's number is shown and the others hidden (none for a number that no
// entry has). It follows every theme change by itself; a pattern button calls showChoices.
class ChoiceMarks : public ui::Component {
public:
    // Set by the scene: the marks of themes 0..7 and of patterns 0..7.
    std::vector<ui::Ref> themeMarks;
    std::vector<ui::Ref> patternMarks;

    // Finds the controller on the shown object tagged "SceneManager", marks its choices and
    // follows its theme event.
    void start() override;
    // Shows the marks of the controller's current theme and pattern.
    void showChoices();

    static const ui::ComponentType& type();

private:
    ui::RefTo<ScreenControl> m_controller;
};

} // namespace app
