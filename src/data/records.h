#pragma once

// The records the reference data files are read into. Plain classes with public fields in the
// order of the files' tables; every field starts at the value a field keeps when the file does
// not give it. An absent text is std::nullopt, which is not the same as an empty text.
//
// A root record holds the list of its file's container element. A file without that element
// does not load at all (see xml_operations.h), so a loaded root record always has its list,
// possibly empty, and a plain vector is enough to hold it.
//
// Foods and dishes are shared: the running lists of the food and dish screens keep the
// std::shared_ptr they took from a loaded collection, so a record stays valid after the
// collection it came from has been replaced by the next load.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// One activity level of the daily calorie needs screen.
class ActivityValue {
public:
    std::optional<std::string> Name; // label in the activity dropdown; attribute Name
    float Value = 0;                 // factor multiplying the basal need; element Value
};

// The activity-level file, root element ActivityCollection.
class DailyCalorieNeedsCalc {
public:
    std::vector<ActivityValue> Activities; // container Activities, items Activity
};

// One activity of the energy consumption screen.
class ActionKkal {
public:
    std::optional<std::string> Name; // label of the activity row; attribute Name
    float Value = 0;                 // kilocalories per minute of the activity; element Kkal
};

// The activity file, root element ActionCollection.
class EnergyConsumptionCalc {
public:
    std::vector<ActionKkal> Actions; // container Actions, items Action
};

// One food category of the food screen.
class CategoryPath {
public:
    std::optional<std::string> Name;     // label in the category dropdown; attribute Name
    std::optional<std::string> FileName; // food file under FNVCategories/, no extension
};

// The category file, root element CategoryCollection.
class FoodNutritionalValueCalc {
public:
    std::vector<CategoryPath> Categories; // container Categories, items Category
};

// One food; every number is the amount in 100 g of the food. Units: Protein, Fat, Hydrocarbon
// g; Natrium, Kalium, Calcium, Magnesium, Phosphorus, Ferrum mg; Carotene µg beta-carotene;
// VitaminA µg retinol activity equivalents; VitaminB1, VitaminB2, VitaminPP (niacin),
// VitaminC mg; Calorie kcal.
class ProductInfo {
public:
    std::string Name = "Product"; // attribute Name
    float Protein = 0;            // element Protein
    float Fat = 0;                // element Fat
    float Hydrocarbon = 0;        // element Hydrocarbon (carbohydrate)
    float Natrium = 0;            // element Natrium
    float Kalium = 0;             // element Kalium
    float Calcium = 0;            // element Kalsium
    float Magnesium = 0;          // element Maqnezium
    float Phosphorus = 0;         // element Fosfor
    float Ferrum = 0;             // element Demir
    float Carotene = 0;           // element Karotin
    float VitaminA = 0;           // element VitaminA
    float VitaminB1 = 0;          // element VitaminB1
    float VitaminB2 = 0;          // element VitaminB2
    float VitaminPP = 0;          // element VitaminPP
    float VitaminC = 0;           // element VitaminC
    float Calorie = 0;            // element Calorie (energy in kcal)
};

// The sixteen numbers of ProductInfo, in declared order, each with the element it is stored
// under: the food files and the reference intakes file name them so.
struct ProductNumber {
    std::string_view element;
    float ProductInfo::*field;
};
inline constexpr std::array<ProductNumber, 16> productNumbers{{
    {"Protein", &ProductInfo::Protein},
    {"Fat", &ProductInfo::Fat},
    {"Hydrocarbon", &ProductInfo::Hydrocarbon},
    {"Natrium", &ProductInfo::Natrium},
    {"Kalium", &ProductInfo::Kalium},
    {"Kalsium", &ProductInfo::Calcium},
    {"Maqnezium", &ProductInfo::Magnesium},
    {"Fosfor", &ProductInfo::Phosphorus},
    {"Demir", &ProductInfo::Ferrum},
    {"Karotin", &ProductInfo::Carotene},
    {"VitaminA", &ProductInfo::VitaminA},
    {"VitaminB1", &ProductInfo::VitaminB1},
    {"VitaminB2", &ProductInfo::VitaminB2},
    {"VitaminPP", &ProductInfo::VitaminPP},
    {"VitaminC", &ProductInfo::VitaminC},
    {"Calorie", &ProductInfo::Calorie},
}};

// One category's food file, root element ProductionCollection.
class ProductCollection {
public:
    std::vector<std::shared_ptr<ProductInfo>> Products; // container Products, items Product
};

// One dish; every number is the amount in 100 g of the finished dish (g, g, g, kcal).
class MealInfo {
public:
    std::string Name = "Product"; // attribute Name
    float Protein = 0;            // element Protein
    float Fat = 0;                // element Fat
    float Hydrocarbon = 0;        // element Hydrocarbon (carbohydrate)
    float Calorie = 0;            // element Calorie (energy in kcal)
};

// The dish file, root element MealCollection.
class MealNutritionalValueCalc {
public:
    std::vector<std::shared_ptr<MealInfo>> Meals; // container Meals, items Meal
};

} // namespace data
