/*
 * Shows a hint after each attempt to edit a read-only field and hides it when the attempts stop.
 * `show` moves the deadline m_hideAt and starts hideLater only if none is waiting, so repeated
 * attempts prolong one routine. An early Hide leaves that routine waiting.
 */
#include "calculators/read_only_hint.h"

#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"

namespace calculators {

namespace {

// Long enough to read a short sentence, short enough not to linger over the next action.
constexpr double shownSeconds = 4;

} // namespace

void ReadOnlyHint::start() {
    if (ui::InputField* field = object().input()) {
        field->onReadOnlyEdit().addListener([this] { show(); });
    }
}

void ReadOnlyHint::show() {
    ui::SceneObject* hint = Hint.get();
    if (hint == nullptr) {
        return;
    }
    hint->setActive(true);
    if (const ui::Label* label = hint->findInChildren<ui::TextLabel>()) {
        scene().announce(label->text());
    }
    m_hideAt = scene().now() + shownSeconds;
    if (!m_waiting) {
        m_waiting = true;
        startRoutine(hideLater());
    }
}

void ReadOnlyHint::Hide() {
    ui::SceneObject* hint = Hint.get();
    // Acts only on a visible hint, so a routine that ends after an early Hide does not clear a
    // later announcement.
    if (hint != nullptr && hint->activeSelf()) {
        hint->setActive(false);
        scene().announce({});
    }
}

ui::Routine ReadOnlyHint::hideLater() {
    // An attempt at second 10 sets the end to 14 and one at 12 moves it to 16: the routine wakes
    // at 14 and waits 2 more.
    while (scene().now() < m_hideAt) {
        co_await ui::wait(m_hideAt - scene().now());
    }
    m_waiting = false;
    Hide();
}

const ui::ComponentType& ReadOnlyHint::type() {
    using C = ReadOnlyHint;
    static const auto table = ui::ComponentType::of<C>(
        "ReadOnlyHint", {ui::field("Hint", &C::Hint)}, {ui::operation("Hide", &C::Hide)});
    return table;
}

} // namespace calculators
