#pragma once

#include <array>

namespace calculators {

// Energy of the three macronutrients, in kcal per gram (the general Atwater factors).
inline constexpr float proteinKcalPerGram = 4;
inline constexpr float fatKcalPerGram = 9;
inline constexpr float carbohydrateKcalPerGram = 4;

// How the energy of protein, fat and carbohydrate, in that order, divides between them: each
// one's share of their summed energy, 0 to 1. An amount below zero (from a negative mass) counts
// as none, so that the picture never shows a negative part; every share is 0 when there is no
// energy at all.
[[nodiscard]] std::array<float, 3> energySharesOf(float proteinGrams, float fatGrams,
                                                  float carbohydrateGrams);

// `shares` (adding up to 1, or all 0) in whole parts of `whole` that add up to exactly `whole`:
// each takes its share rounded down, and the parts still missing go to the largest remainders,
// the earlier one first on a tie. All 0 when every share is 0.
[[nodiscard]] std::array<int, 3> apportion(const std::array<float, 3>& shares, int whole);

} // namespace calculators
