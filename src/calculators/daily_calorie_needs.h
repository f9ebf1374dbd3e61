#pragma once

#include <optional>
#include <string_view>

namespace calculators {

// The sex an equation's coefficients are made for.
enum class Sex { Male, Female };

// The sex named by a sex option's text: "Kişi" or "Qadın", compared exactly; absent for any other
// text.
[[nodiscard]] std::optional<Sex> sexOfOption(std::string_view text);

// Basal energy need in kilocalories a day by the Harris–Benedict equation, from an age in years, a
// weight in kilograms and a height in centimetres. Single precision in a fixed order: the constant
// plus weight times its coefficient, then plus height times its coefficient, then minus age times
// its coefficient, each product rounded to float first. Zero and negative inputs are not refused.
[[nodiscard]] float harrisBenedictBasalNeed(Sex sex, float ageYears, float weightKg,
                                            float heightCm);

// Basal energy need in kilocalories a day by the Mifflin–St Jeor equation, from the same inputs:
// 10 × weight + 6.25 × height − 5 × age, plus 5 for a man, minus 161 for a woman. Fitted to
// measurements of the 1980s, where Harris–Benedict was fitted to those of the 1910s, so for most
// adults it gives a few percent less.
[[nodiscard]] float mifflinStJeorBasalNeed(Sex sex, float ageYears, float weightKg, float heightCm);

} // namespace calculators
