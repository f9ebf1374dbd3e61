#pragma once

#include "data/records.h"

#include <array>
#include <memory>
#include <vector>

namespace calculators {

// The sixteen nutrient fields of a food in the order the food screen walks them: its labels, its
// totals. Calcium comes before Kalium here, while ProductInfo declares Kalium first.
inline constexpr std::array<float data::ProductInfo::*, 16> foodNutrientOrder{
    &data::ProductInfo::Protein,   &data::ProductInfo::Fat,        &data::ProductInfo::Hydrocarbon,
    &data::ProductInfo::Natrium,   &data::ProductInfo::Calcium,    &data::ProductInfo::Kalium,
    &data::ProductInfo::Magnesium, &data::ProductInfo::Phosphorus, &data::ProductInfo::Ferrum,
    &data::ProductInfo::Carotene,  &data::ProductInfo::VitaminA,   &data::ProductInfo::VitaminB1,
    &data::ProductInfo::VitaminB2, &data::ProductInfo::VitaminPP,  &data::ProductInfo::VitaminC,
    &data::ProductInfo::Calorie};

// One added food: the record shared with the file it was read from, and the mass typed for it,
// in grams (the data give amounts per 100 g).
class ProductMass {
public:
    // A new food with the record's defaults ("Product", all numbers 0) and mass 0.
    ProductMass();
    ProductMass(std::shared_ptr<data::ProductInfo> pInfo, float mass);

    std::shared_ptr<data::ProductInfo> Product;
    float Mass = 0;
};

// The foods added on the food screen, in the order added.
class ProductsContainer {
public:
    std::vector<ProductMass> AllProducts;

    // New totals of every entry: for each entry and each field, in the screen's order, total +=
    // field × (mass ÷ 100), all in single precision: the quotient, then the product, then the
    // sum. Named "Product" like any new record; the entries are left as they are.
    data::ProductInfo GetOverallValue() const;
};

} // namespace calculators
