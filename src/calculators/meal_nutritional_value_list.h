#pragma once

#include "data/records.h"

#include <memory>
#include <vector>

namespace calculators {

// One added dish: the dish as read from the dish file, shared with it, and the mass typed.
class MealMass {
public:
    // A default dish ("Product", every number 0) and mass 0.
    MealMass();
    MealMass(std::shared_ptr<data::MealInfo> mInfo, float mass);

    std::shared_ptr<data::MealInfo> Meal;
    // In grams: the dish file's values are per 100 g.
    float Mass = 0;
};

// The dishes added on the dish screen, in the order added.
class MealsContainer {
public:
    std::vector<MealMass> AllMeals;

    // New totals of protein, fat, carbohydrate and energy over every entry, each value times
    // mass / 100 in single precision; the name stays "Product". The entries are not changed.
    data::MealInfo GetOverallValue() const;
};

} // namespace calculators
