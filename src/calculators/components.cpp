/*
 * Hands the component types of the calculator screens to a registry, one add per type and nothing
 * else. It keeps no state of its own, so the caller's registry is all that changes. The includes
 * serve only to make each class complete for its add call; a new component needs both its header
 * here and its line in the function.
 */
#include "calculators/components.h"

#include "calculators/body_mass_index_calculator.h"
#include "calculators/body_mass_index_scale.h"
#include "calculators/button_activator.h"
#include "calculators/choise_object.h"
#include "calculators/chosen_option_text.h"
#include "calculators/daily_calorie_needs_calculator.h"
#include "calculators/daily_calorie_needs_comparison.h"
#include "calculators/daily_shares.h"
#include "calculators/energy_consumption_calculator.h"
#include "calculators/energy_share_bar.h"
#include "calculators/food_nutritional_value_calculator.h"
#include "calculators/input_validator.h"
#include "calculators/meal_nutritional_value_calculator.h"
#include "calculators/name_search_list.h"
#include "calculators/normal_weight_range.h"
#include "calculators/number_input.h"
#include "calculators/number_slider.h"
#include "calculators/plausible_range.h"
#include "calculators/portion_list.h"
#include "calculators/read_only_hint.h"
#include "calculators/refusal_outline.h"
#include "calculators/slider_control.h"

namespace calculators {

// The calls run in alphabetical order of class name, which makes a missing or doubled entry easy
// to spot.
void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<BodyMassIndexClcScnMngr>();
    registry.add<BodyMassIndexScale>();
    registry.add<ButtonActivator>();
    registry.add<ChoiseObject>();
    registry.add<ChosenOptionText>();
    registry.add<DailyCalorieNeedsClcScnMngr>();
    // Both this type and the next come from daily_shares.h and work as a pair: DailyShares looks
    // for a DailyShareRow on each of its row objects and passes over a row without one.
    registry.add<DailyShareRow>();
    registry.add<DailyShares>();
    registry.add<EnergyConsumptionClcScnMngr>();
    registry.add<EnergyShareBar>();
    registry.add<FoodNutritionalValueClcScnMngr>();
    registry.add<InputValidator>();
    registry.add<MealNutritionalValueClcScnMngr>();
    // Declared in daily_calorie_needs_comparison.h, so the class cannot be found by its header's
    // name.
    registry.add<MifflinStJeorEstimate>();
    registry.add<NameSearchList>();
    registry.add<NormalWeightRange>();
    registry.add<NumberInput>();
    registry.add<NumberSlider>();
    registry.add<PlausibleRange>();
    registry.add<PortionList>();
    registry.add<ReadOnlyHint>();
    registry.add<RefusalOutline>();
    registry.add<SliderControl>();
}

} // namespace calculators
