/*
 * Shows one mark in each of two lists, by the numbers the screen controller holds. start() finds
 * the controller and subscribes; from then on each theme event runs showChoices() again.
 */
#include "app/choice_marks.h"

#include "app/screen_control.h"
#include "ui/scene.h"
#include "ui/scene_object.h"

#include <cstddef>
#include <cstdint>

namespace app {

namespace {

void markOne(const std::vector<ui::Ref>& marks, std::int32_t chosen) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // An empty entry is skipped but keeps its place, so with `chosen` 2 the third entry is
        // still the one shown.
        if (auto* mark = marks[i].get()) {
            mark->setActive(chosen >= 0 && static_cast<std::size_t>(chosen) == i);
        }
    }
}

} // namespace

void ChoiceMarks::start() {
    auto* manager = scene().findWithTag("SceneManager");
    auto* controller = manager != nullptr ? manager->component<ScreenControl>() : nullptr;
    if (controller == nullptr) {
        return;
    }
    m_controller = ui::Ref(*manager);
    controller->onThemeColors.subscribe(*this, [this] { showChoices(); });
    // The subscription covers later events; the first marking is made here.
    showChoices();
}

void ChoiceMarks::showChoices() {
    auto* controller = m_controller.get();
    // Still empty if start() found no controller.
    if (controller == nullptr) {
        return;
    }
    markOne(themeMarks, controller->SelectedTheme);
    markOne(patternMarks, controller->SelectedPattern);
}

const ui::ComponentType& ChoiceMarks::type() {
    using C = ChoiceMarks;
    static const auto table = ui::ComponentType::of<C>(
        "ChoiceMarks",
        {ui::field("themeMarks", &C::themeMarks), ui::field("patternMarks", &C::patternMarks)},
        {ui::operation("showChoices", &C::showChoices)});
    return table;
}

} // namespace app
