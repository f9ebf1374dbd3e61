#pragma once

#include "ui/component.h"
#include "ui/component_type.h"

#include <string>

namespace app {

// Loads another scene by the name bound to its button, replacing the current scene.
class BackMenuButton : public ui::Component {
public:
    void OpenScene(std::string SceneName);
    static const ui::ComponentType& type();
};

// The same for the calculator scenes.
class CalculatorSceneManager : public ui::Component {
public:
    void OpenScene(std::string SceneName);
    static const ui::ComponentType& type();
};

} // namespace app
