/*
 * Gives two component types the same operation, which passes a scene name to the environment's
 * scene host. Both go through one helper that drops the host's result, so the caller is not told
 * whether the load worked.
 */
#include "app/scene_openers.h"

#include "ui/scene.h"

namespace app {

namespace {

// An unknown scene is reported by the host and the current scene stays.
void openScene(ui::Component& caller, const std::string& name) {
    (void)caller.scene().environment().sceneHost.loadScene(name);
}

} // namespace

void BackMenuButton::OpenScene(std::string SceneName) {
    openScene(*this, SceneName);
}

void CalculatorSceneManager::OpenScene(std::string SceneName) {
    openScene(*this, SceneName);
}

// The two types differ only in the name they are registered under.
const ui::ComponentType& BackMenuButton::type() {
    static const auto table = ui::ComponentType::of<BackMenuButton>(
        "BackMenuButton", {}, {ui::operation("OpenScene", &BackMenuButton::OpenScene)});
    return table;
}

const ui::ComponentType& CalculatorSceneManager::type() {
    static const auto table = ui::ComponentType::of<CalculatorSceneManager>(
        "CalculatorSceneManager", {},
        {ui::operation("OpenScene", &CalculatorSceneManager::OpenScene)});
    return table;
}

} // namespace app
