#include "calculators/meal_nutritional_value_list.h"

#include <utility>

namespace calculators {

MealMass::MealMass() : Meal(std::make_shared<data::MealInfo>()) {}

MealMass::MealMass(std::shared_ptr<data::MealInfo> mInfo, float mass)
    : Meal(std::move(mInfo)), Mass(mass) {}

data::MealInfo MealsContainer::GetOverallValue() const {
    data::MealInfo total;
    for (const auto& entry : AllMeals) {
        // In float, the share first, then the product, then the sum: the totals' last digits
        // depend on this order.
        const float share = entry.Mass / 100.0f;
        total.Protein = total.Protein + entry.Meal->Protein * share;
        total.Fat = total.Fat + entry.Meal->Fat * share;
        total.Hydrocarbon = total.Hydrocarbon + entry.Meal->Hydrocarbon * share;
        total.Calorie = total.Calorie + entry.Meal->Calorie * share;
    }
    return total;
}

} // namespace calculators
