#pragma once

#include "data/records.h"

#include <string>
#include <string_view>

namespace data {

// Resource paths (without extension) of the reference data files.
inline constexpr std::string_view dailyCalorieNeedsPath = "XMLFiles/Calculators/DailyCalorieNeeds";
inline constexpr std::string_view energyConsumptionPath = "XMLFiles/Calculators/EnergyConsumption";
inline constexpr std::string_view foodNutritionalValuePath =
    "XMLFiles/Calculators/FoodNutritionalValue";
inline constexpr std::string_view mealNutritionalValuePath =
    "XMLFiles/Calculators/MealNutritionalValue";
inline constexpr std::string_view categoryFolderPath = "XMLFiles/Calculators/FNVCategories/";
inline constexpr std::string_view foodPortionsFolderPath = "XMLFiles/Calculators/Portions/Foods/";
inline constexpr std::string_view dishPortionsPath = "XMLFiles/Calculators/Portions/Dishes";
inline constexpr std::string_view referenceIntakesPath = "XMLFiles/Calculators/ReferenceIntakes";

// The food file of a category: the folder followed by FileName exactly as read, nothing added,
// removed or trimmed; without a FileName it is the folder itself, under which no file loads.
// A FileName with ".." or a leading "/" is not checked here: the resource service refuses to
// look up any path that leaves its root, so such a file simply fails to load.
std::string categoryFilePath(const CategoryPath& category);
// The portions file of a category's foods, named as its food file and built the same way.
std::string foodPortionsFilePath(const CategoryPath& category);

// The body mass for which the energy file's Kkal per minute are computed, to show on the
// energy screen: kcal per minute = MET × 3.5 × 70 / 200 (MET values from the 2011 Compendium
// of Physical Activities; 1 MET = 3.5 ml of oxygen per kg per minute).
inline constexpr float referenceBodyMassKg = 70.0f;

} // namespace data
