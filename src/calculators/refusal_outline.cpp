/*
 * Recolours an outline image when the object's input field refuses a character. start subscribes
 * showRefusal, which sets the end time restoreAt_ and starts restoreLater unless showing_ says one
 * is already running; that routine puts restingColour_ back and clears showing_.
 */
#include "calculators/refusal_outline.h"

#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/scene_object.h"

namespace calculators {

namespace {

constexpr double warningSeconds = 0.4;

} // namespace

void RefusalOutline::start() {
    if (ui::InputField* field = object().input()) {
        field->onRefused().addListener([this] { showRefusal(); });
    }
}

void RefusalOutline::showRefusal() {
    ui::Image* outline = Outline.get();
    if (outline == nullptr) {
        return;
    }
    // Each refusal moves the end on; a paste of many refused characters runs one routine.
    restoreAt_ = scene().now() + warningSeconds;
    if (showing_) {
        return;
    }
    showing_ = true;
    // Read only when no warning shows, so the warning colour cannot be stored as the resting one.
    restingColour_ = outline->color();
    outline->setColor(WarningColour);
    startRoutine(restoreLater());
}

ui::Routine RefusalOutline::restoreLater() {
    // Refusals at 0 and 0.3 s: the wait ends at 0.4, finds restoreAt_ at 0.7 and goes on.
    while (scene().now() < restoreAt_) {
        co_await ui::wait(restoreAt_ - scene().now());
    }
    showing_ = false;
    Outline->setColor(restingColour_);
}

const ui::ComponentType& RefusalOutline::type() {
    using C = RefusalOutline;
    static const auto table =
        ui::ComponentType::of<C>("RefusalOutline", {ui::field("Outline", &C::Outline),
                                                    ui::field("WarningColour", &C::WarningColour)});
    return table;
}

} // namespace calculators
