/*
 * Computes a second daily need from the inputs the calculator itself reads, so both results rest
 * on the same checks and activity factor. It needs the calculator's levels to be loaded, but no
 * earlier calculation.
 */
#include "calculators/daily_calorie_needs_comparison.h"

#include "calculators/daily_calorie_needs.h"
#include "platform/numbers.h"
#include "ui/scene.h"

namespace calculators {

void MifflinStJeorEstimate::Calculate() {
    const auto inputs = Calculator->readInputs();
    if (!inputs) {
        return;
    }
    const auto sex = sexOfOption(inputs->sexOption);
    // The calculator goes on with a basal need of 0 here; this keeps the last estimate instead.
    if (!sex) {
        return;
    }
    const float basal =
        mifflinStJeorBasalNeed(*sex, inputs->ageYears, inputs->weightKg, inputs->heightCm);
    EstimateText->setText(
        platform::formatFixed2(basal * inputs->activityFactor, scene().environment().numberFormat));
}

const ui::ComponentType& MifflinStJeorEstimate::type() {
    using C = MifflinStJeorEstimate;
    static const auto table = ui::ComponentType::of<C>(
        "MifflinStJeorEstimate",
        {ui::field("Calculator", &C::Calculator), ui::field("EstimateText", &C::EstimateText)},
        {ui::operation("Calculate", &C::Calculate)});
    return table;
}

} // namespace calculators
