#pragma once

#include "ui/component.h"
#include "ui/component_type.h"

namespace app {

// Asks the platform, once at start, for visible system bars in the app's green.
class NavBar : public ui::Component {
public:
    void start() override;
    static const ui::ComponentType& type();
};

} // namespace app
