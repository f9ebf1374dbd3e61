/*
 * Builds the two texts that relate an energy sum to body mass, taking the reference mass for both
 * from one constant so that they agree.
 */
#include "calculators/energy_body_mass.h"

#include "data/resource_paths.h"
#include "platform/numbers.h"

#include <cmath>

namespace calculators {

std::string referenceMassLine(const platform::NumberFormat& format) {
    return platform::formatGeneral(data::referenceBodyMassKg, format) + " kq çəkisi üçün";
}

std::string weightEstimateLine(float referenceSum, std::string_view weightText,
                               const platform::NumberFormat& format) {
    const auto weight = platform::parseInvariantFloat(weightText);
    if (!weight || !std::isfinite(*weight) || *weight <= 0) {
        return {};
    }
    // With a reference of 70 kg, a sum of 160 at 81 kg becomes 160 × 81 / 70 = 185.14.
    const float scaled = referenceSum * (*weight / data::referenceBodyMassKg);
    return "Sizin çəkinizlə (" + platform::formatGeneral(*weight, format) + " kq): təxminən " +
           platform::formatFixed2(scaled, format) + " kkal";
}

} // namespace calculators
