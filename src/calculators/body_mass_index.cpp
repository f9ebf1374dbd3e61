#include "calculators/body_mass_index.h"

#include <cmath>

namespace calculators {

float bodyMassIndex(float heightCm, float weightKg) {
    const float heightM = heightCm / 100.0f;
    const float squared = heightM * heightM;
    return weightKg / squared;
}

std::string_view bodyMassVerdict(float index) {
    if (std::isnan(index))
        return "";
    if (index <= 16.0f)
        return "Çəkiniz həddən artıq azdır";
    if (index <= 18.5f)
        return "Çəkiniz azdır. Kalori ehtiyacınızı müəyyən edin";
    if (index < 25.0f)
        return "Təbriklər! Çəkiniz normaldır";
    if (index <= 30.0f)
        return "Çəkiniz çoxdur";
    if (index <= 35.0f)
        return "Çəkiniz çoxdur. Obez";
    if (index <= 40.0f)
        return "Çəkiniz çoxdur. Kəskin obez";
    return "Çəkiniz həddən artıq çoxdur. Kəskin obez";
}

} // namespace calculators
