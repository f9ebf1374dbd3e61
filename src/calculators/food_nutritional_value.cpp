/*
 * Builds the entries for added foods and sums their nutrients, scaled from 100 g to each entry's
 * mass.
 */
#include "calculators/food_nutritional_value.h"

#include <utility>

namespace calculators {

ProductMass::ProductMass() : Product(std::make_shared<data::ProductInfo>()) {}

ProductMass::ProductMass(std::shared_ptr<data::ProductInfo> pInfo, float mass)
    : Product(std::move(pInfo)), Mass(mass) {}

data::ProductInfo ProductsContainer::GetOverallValue() const {
    data::ProductInfo total;
    for (const ProductMass& entry : AllProducts) {
        // 150 g gives 1.5, so a field of 8 adds 12. Each entry must hold a record, since Product
        // is dereferenced below.
        const float share = entry.Mass / 100.0f;
        for (const auto field : foodNutrientOrder) {
            const float part = (*entry.Product).*field * share;
            total.*field = total.*field + part;
        }
    }
    return total;
}

} // namespace calculators
