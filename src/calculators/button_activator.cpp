/*
 * Switches one button on or off by three separate checks that all end in setButtonEnabled. The
 * checks are not combined: each overwrites what the one before it set. The rows check reads a list
 * that start takes over from the energy calculator, so rows added or cleared there are seen here
 * without another call.
 */
#include "calculators/button_activator.h"

#include "calculators/activity_row.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/stop.h"

#include <utility>

namespace calculators {

namespace {

// The rows field as the scene sees it: a list of references. Setting it gives the component a
// list of its own, so that a scene value never writes into the calculator's shared list.
ui::Field choiseObjectsField() {
    // Reading copies the rows out of the shared list. Writing replaces the pointer, so a write
    // after start would cut the link to the calculator's rows.
    return ui::Field(
        "ChoiseObjects", ui::FieldKind::RefList,
        [](const ui::Component& c) {
            return ui::FieldValue(std::in_place_type<ActivityRows>,
                                  *static_cast<const ButtonActivator&>(c).ChoiseObjects);
        },
        [](ui::Component& c, ui::FieldValue&& v) {
            static_cast<ButtonActivator&>(c).ChoiseObjects =
                std::make_shared<ActivityRows>(std::get<ActivityRows>(std::move(v)));
        });
}

} // namespace

// A calculator's list takes the place of the one the scene set; without a calculator that one
// stays.
void ButtonActivator::start() {
    auto* manager = SceneManager.get();
    auto* calculator =
        manager != nullptr ? manager->component<EnergyConsumptionClcScnMngr>() : nullptr;
    if (calculator != nullptr) {
        ChoiseObjects = calculator->choiseobjects;
    }
}

void ButtonActivator::SetInteractableInputs() {
    // One empty field is enough to disable the button, and an empty InputFields enables it. Only
    // emptiness counts here: letters in a number field pass as filled.
    bool enabled = true;
    for (const auto& ref : InputFields) {
        if (ui::require(ui::require(ref).input()).text().empty()) {
            enabled = false;
        }
    }
    setButtonEnabled(enabled);
}

void ButtonActivator::SetInteractableScrollViews() {
    // The routine is found by its name, so this text must match the one registered in type().
    startRoutine("WaitForDeleteElements");
}

ui::Routine ButtonActivator::WaitForDeleteElements() {
    co_await ui::wait(0.01);
    // Lists with 3 and 0 entries disable the button; with no lists at all it is enabled.
    bool enabled = true;
    for (const auto& ref : ScrollViewsContents) {
        if (ui::require(ref).childCount() == 0) {
            enabled = false;
        }
    }
    setButtonEnabled(enabled);
}

void ButtonActivator::SetInteractalbeChoiseObjects() {
    // The row check both writes the message and returns the state the button takes.
    setButtonEnabled(checkActivityRows(*ChoiseObjects, *InfoText));
}

void ButtonActivator::setButtonEnabled(bool enabled) const {
    ui::require(object().button()).setInteractable(enabled);
}

const ui::ComponentType& ButtonActivator::type() {
    using C = ButtonActivator;
    static const auto table = ui::ComponentType::of<C>(
        "ButtonActivator",
        {ui::field("SceneManager", &C::SceneManager), ui::field("InputFields", &C::InputFields),
         ui::field("ScrollViewsContents", &C::ScrollViewsContents), choiseObjectsField(),
         ui::field("InfoText", &C::InfoText)},
        {ui::operation("SetInteractableInputs", &C::SetInteractableInputs),
         ui::operation("SetInteractableScrollViews", &C::SetInteractableScrollViews),
         ui::operation("SetInteractalbeChoiseObjects", &C::SetInteractalbeChoiseObjects)},
        {ui::routine("WaitForDeleteElements", &C::WaitForDeleteElements)});
    return table;
}

} // namespace calculators
