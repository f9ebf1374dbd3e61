#pragma once

#include "calculators/daily_calorie_needs_calculator.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

namespace calculators {

// Shows, beside the daily calorie needs calculator's result, the daily need by the Mifflin–St Jeor
// equation for the same inputs and activity level, so that the user sees how far two accepted
// estimates lie apart. It reads the inputs through the calculator and leaves its result alone.
class MifflinStJeorEstimate : public ui::Component {
public:
    // The calculator whose inputs and activity levels are used.
    ui::RefTo<DailyCalorieNeedsClcScnMngr> Calculator;
    // Shows the estimate with two decimals.
    ui::RefTo<ui::TextLabel> EstimateText;

    // Shows the estimate for the current inputs; changes nothing where the calculator would stop,
    // nor for a sex option that names no sex, which this equation has no coefficients for.
    void Calculate();

    static const ui::ComponentType& type();
};

} // namespace calculators
