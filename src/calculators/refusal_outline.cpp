/*
 * Colours an outline when the field refuses input and restores it once refusals stop. The first
 * refusal of a run saves the colour and starts restoreLater; later ones only move m_restoreAt,
 * which the routine reads again after each wait.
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
    m_restoreAt = scene().now() + warningSeconds;
    if (m_showing) {
        return;
    }
    m_showing = true;
    // Saved only at the start of a run: during one the outline already has WarningColour, and
    // saving that would make it permanent.
    m_restingColour = outline->color();
    outline->setColor(WarningColour);
    startRoutine(restoreLater());
}

ui::Routine RefusalOutline::restoreLater() {
    // Refusals at 1.0 and 1.3 move the end from 1.4 to 1.7, so the routine wakes at 1.4 and waits
    // again.
    while (scene().now() < m_restoreAt) {
        co_await ui::wait(m_restoreAt - scene().now());
    }
    m_showing = false;
    Outline->setColor(m_restingColour);
}

const ui::ComponentType& RefusalOutline::type() {
    using C = RefusalOutline;
    static const auto table =
        ui::ComponentType::of<C>("RefusalOutline", {ui::field("Outline", &C::Outline),
                                                    ui::field("WarningColour", &C::WarningColour)});
    return table;
}

} // namespace calculators
