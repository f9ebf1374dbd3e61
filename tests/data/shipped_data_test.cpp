// Checks of the reference data that ship with the app, read through the loader from the build
// folder's copy of the resources (or the source tree when there is no copy yet).

#include "data/portions.h"
#include "data/reference_intakes.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using data::XMLOperations;

platform::Resources shippedResources() {
    const std::filesystem::path built = VITANOR_RESOURCE_DIR;
    if (std::filesystem::exists(built / "XMLFiles" / "Calculators")) {
        return platform::Resources(built);
    }
    return platform::Resources(std::filesystem::path(VITANOR_SOURCE_DIR) / "resources");
}

template <class T>
T load(std::string_view path) {
    auto result = XMLOperations::Deserialize<T>(shippedResources(), path);
    if (!result.ok()) {
        ADD_FAILURE() << result.error().describe();
        return T{};
    }
    return std::move(result).value();
}

// Every category's foods, by the category's name.
std::map<std::string, data::ProductCollection> loadCategories() {
    std::map<std::string, data::ProductCollection> categories;
    for (const auto& category :
         load<data::FoodNutritionalValueCalc>(data::foodNutritionalValuePath).Categories) {
        categories[category.Name.value_or("")] =
            load<data::ProductCollection>(data::categoryFilePath(category));
    }
    return categories;
}

template <class Names>
void expectUniqueNonEmpty(const Names& names, const std::string& file) {
    std::set<std::string> seen;
    for (const auto& name : names) {
        EXPECT_FALSE(name.empty()) << file;
        EXPECT_TRUE(seen.insert(name).second) << file << ": \"" << name << "\" twice";
    }
}

TEST(ShippedData, ActivityLevelsAreTheHarrisBenedictFactors) {
    const auto levels = load<data::DailyCalorieNeedsCalc>(data::dailyCalorieNeedsPath).Activities;
    std::vector<float> factors;
    std::vector<std::string> names;
    for (const auto& level : levels) {
        factors.push_back(level.Value);
        names.push_back(level.Name.value_or(""));
    }
    EXPECT_EQ(factors, (std::vector<float>{1.2f, 1.375f, 1.55f, 1.725f, 1.9f}));
    expectUniqueNonEmpty(names, "DailyCalorieNeeds");
}

TEST(ShippedData, ActivitiesFillTheEnergyScreen) {
    const auto actions = load<data::EnergyConsumptionCalc>(data::energyConsumptionPath).Actions;
    EXPECT_GE(actions.size(), 26u);
    std::vector<std::string> names;
    for (const auto& action : actions) {
        names.push_back(action.Name.value_or(""));
        // From sleeping (0.95 MET) to the fastest running in the Compendium (23 MET), at 70 kg.
        EXPECT_GE(action.Value, 1.0f) << names.back();
        EXPECT_LE(action.Value, 30.0f) << names.back();
    }
    expectUniqueNonEmpty(names, "EnergyConsumption");
}

TEST(ShippedData, EveryCategoryFileLoadsWithFoodsWithinRange) {
    const auto categories =
        load<data::FoodNutritionalValueCalc>(data::foodNutritionalValuePath).Categories;
    EXPECT_GE(categories.size(), 12u);
    EXPECT_LE(categories.size(), 16u);
    std::vector<std::string> categoryNames;
    for (const auto& category : categories) {
        categoryNames.push_back(category.Name.value_or(""));
    }
    expectUniqueNonEmpty(categoryNames, "FoodNutritionalValue");

    for (const auto& [category, foods] : loadCategories()) {
        SCOPED_TRACE(category);
        EXPECT_FALSE(foods.Products.empty());
        std::vector<std::string> names;
        for (const auto& food : foods.Products) {
            names.push_back(food->Name);
            const float values[] = {
                food->Protein,   food->Fat,       food->Hydrocarbon, food->Natrium,
                food->Kalium,    food->Calcium,   food->Magnesium,   food->Phosphorus,
                food->Ferrum,    food->Carotene,  food->VitaminA,    food->VitaminB1,
                food->VitaminB2, food->VitaminPP, food->VitaminC,    food->Calorie};
            for (float value : values) {
                EXPECT_TRUE(std::isfinite(value) && value >= 0) << food->Name << ": " << value;
            }
            // Grams of protein, fat and carbohydrate in 100 g of food.
            EXPECT_LE(food->Protein + food->Fat + food->Hydrocarbon, 100.5f) << food->Name;
        }
        expectUniqueNonEmpty(names, category);
    }
}

TEST(ShippedData, DishesAreListedWithValuesWithinRange) {
    const auto meals = load<data::MealNutritionalValueCalc>(data::mealNutritionalValuePath).Meals;
    EXPECT_GE(meals.size(), 30u);
    std::vector<std::string> names;
    for (const auto& meal : meals) {
        names.push_back(meal->Name);
        for (float value : {meal->Protein, meal->Fat, meal->Hydrocarbon, meal->Calorie}) {
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << meal->Name << ": " << value;
        }
    }
    expectUniqueNonEmpty(names, "MealNutritionalValue");
}

// Every category has its portions file and every portions file names only foods of its own
// category, or dishes of the dish file: a portion filed elsewhere would never be offered.
TEST(ShippedData, PortionsAreFiledByCategoryAndNameShippedFoodsAndDishes) {
    const auto resources = shippedResources();
    const auto expectNamesKnown = [](const auto& lists, const std::set<std::string>& known,
                                     const std::string& file) {
        for (const auto& [name, portions] : lists) {
            EXPECT_TRUE(known.contains(name))
                << file << ": \"" << name << "\" is not shipped there";
            EXPECT_FALSE(portions.empty()) << file << ": \"" << name << "\"";
        }
    };
    for (const auto& category :
         load<data::FoodNutritionalValueCalc>(data::foodNutritionalValuePath).Categories) {
        const std::string path = data::foodPortionsFilePath(category);
        const auto portions = data::PortionCollection::load(resources, path);
        ASSERT_TRUE(portions.ok()) << portions.error().describe();
        std::set<std::string> foods;
        for (const auto& food :
             load<data::ProductCollection>(data::categoryFilePath(category)).Products) {
            foods.insert(food->Name);
        }
        expectNamesKnown(portions.value().Foods, foods, path);
        EXPECT_TRUE(portions.value().Dishes.empty()) << path;
    }
    const auto portions = data::PortionCollection::load(resources, data::dishPortionsPath);
    ASSERT_TRUE(portions.ok()) << portions.error().describe();
    std::set<std::string> dishes;
    for (const auto& meal :
         load<data::MealNutritionalValueCalc>(data::mealNutritionalValuePath).Meals) {
        dishes.insert(meal->Name);
    }
    expectNamesKnown(portions.value().Dishes, dishes, std::string(data::dishPortionsPath));
    EXPECT_TRUE(portions.value().Foods.empty());
}

// Energy agrees with the general Atwater factors, 4 kcal/g protein, 9 kcal/g fat and 4 kcal/g
// carbohydrate, within 5 kcal + 15 % of the larger figure. The source uses food-specific
// factors, so most foods differ by a few per cent; a value read into the wrong field or off by a
// power of ten moves the estimate far more. These foods are known to lie outside, for a reason
// of their own; the test also fails when one of them no longer does, so the list stays true.
const std::map<std::string, std::string> energyOutliers = {
    {"Şərab, qırmızı", "alcohol gives 7 kcal/g and is none of the three"},
    {"Şərab, ağ", "alcohol gives 7 kcal/g and is none of the three"},
    {"Pivə", "alcohol gives 7 kcal/g and is none of the three"},
    {"Buğda kəpəyi",
     "carbohydrate by difference is mostly fibre (43 g), which gives little energy"},
    {"Yulaf kəpəyi", "carbohydrate by difference is largely fibre (15 g); low protein factor"},
    {"Kakao tozu", "37 g fibre and low-digestibility protein; the source uses specific factors"},
    {"Limon, qabıqsız", "carbohydrate includes fibre and citric acid, counted at ~2.5 kcal/g"},
    {"Təzə kəklikotu", "14 g of the 24 g carbohydrate is fibre"},
    {"Qara istiot, üyüdülmüş", "25 g of the 64 g carbohydrate is fibre"},
    {"Darçın, üyüdülmüş", "53 g of the 81 g carbohydrate is fibre"},
    {"Zirə", "10.5 g fibre, and the source uses lower food-specific energy factors"},
    {"Paprika, üyüdülmüş", "35 g of the 54 g carbohydrate is fibre"},
    {"Qırmızı acı istiot, üyüdülmüş", "27 g of the 57 g carbohydrate is fibre"},
    {"Mixək, üyüdülmüş", "34 g of the 66 g carbohydrate is fibre"},
};

bool energyAgrees(float protein, float fat, float carbohydrate, float calorie) {
    const float estimate = 4 * protein + 9 * fat + 4 * carbohydrate;
    return std::fabs(calorie - estimate) <= 5 + 0.15f * std::max(calorie, estimate);
}

TEST(ShippedData, EnergyAgreesWithProteinFatAndCarbohydrate) {
    std::set<std::string> outliersSeen;
    const auto check = [&](const std::string& name, float p, float f, float c, float kcal) {
        const bool agrees = energyAgrees(p, f, c, kcal);
        if (energyOutliers.count(name) != 0) {
            EXPECT_FALSE(agrees) << name << " now agrees: take it off the list of outliers";
            outliersSeen.insert(name);
        } else {
            EXPECT_TRUE(agrees) << name << ": " << kcal << " kcal, but 4×" << p << " + 9×" << f
                                << " + 4×" << c << " = " << 4 * p + 9 * f + 4 * c;
        }
    };
    for (const auto& [category, foods] : loadCategories()) {
        for (const auto& food : foods.Products) {
            check(food->Name, food->Protein, food->Fat, food->Hydrocarbon, food->Calorie);
        }
    }
    for (const auto& meal :
         load<data::MealNutritionalValueCalc>(data::mealNutritionalValuePath).Meals) {
        check(meal->Name, meal->Protein, meal->Fat, meal->Hydrocarbon, meal->Calorie);
    }
    for (const auto& [name, reason] : energyOutliers) {
        EXPECT_EQ(outliersSeen.count(name), 1u) << name << " is listed but not shipped";
    }
}

TEST(ShippedData, EnergyCheckCatchesAMisplacedColumnOrDecimalPoint) {
    // Lamb, raw: 16.88 g protein, 21.59 g fat, no carbohydrate, 267 kcal.
    EXPECT_TRUE(energyAgrees(16.88f, 21.59f, 0, 267));
    EXPECT_FALSE(energyAgrees(168.8f, 21.59f, 0, 267)) << "protein off by ten";
    EXPECT_FALSE(energyAgrees(16.88f, 2.159f, 0, 267)) << "fat off by ten";
    EXPECT_FALSE(energyAgrees(16.88f, 21.59f, 0, 26.7f)) << "energy off by ten";
    EXPECT_FALSE(energyAgrees(16.88f, 21.59f, 58, 267)) << "sodium read as carbohydrate";
    // Rice, raw: 7.13 g protein, 0.66 g fat, 79.95 g carbohydrate, 365 kcal.
    EXPECT_FALSE(energyAgrees(7.13f, 79.95f, 0.66f, 365)) << "fat and carbohydrate swapped";
}

TEST(ShippedData, EveryFoodValueButBetaCaroteneHasADailyFigure) {
    const auto read =
        data::ReferenceIntakeCollection::load(shippedResources(), data::referenceIntakesPath);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    for (std::size_t i = 0; i < data::productNumbers.size(); ++i) {
        const auto& number = data::productNumbers[i];
        SCOPED_TRACE(std::string(number.element));
        const auto* figure = read.value().of(number.field);
        if (number.field == &data::ProductInfo::Carotene) {
            EXPECT_EQ(figure, nullptr);
        } else {
            ASSERT_NE(figure, nullptr);
            // Sodium is the one limit: more is a warning, not a goal.
            EXPECT_EQ(figure->Kind == data::IntakeKind::Limit,
                      number.field == &data::ProductInfo::Natrium);
        }
    }
}

} // namespace
