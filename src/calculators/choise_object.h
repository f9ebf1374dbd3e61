#pragma once

#include "ui/component.h"
#include "ui/component_type.h"

namespace calculators {

// The component of one activity row of the energy screen. The row template binds the row's switch
// to Selected, so that the minutes can be typed only while the activity is switched on.
class ChoiseObject : public ui::Component {
public:
    // Makes the row's first input field editable when `newValue` is true, read-only otherwise.
    void Selected(bool newValue);

    static const ui::ComponentType& type();
};

} // namespace calculators
