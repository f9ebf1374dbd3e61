/*
 * Computes a basal energy need by two equations, without any state, and maps an option's text to
 * the sex both need. Harris–Benedict takes a whole set of coefficients for each sex, while
 * Mifflin–St Jeor changes only its last term.
 */
#include "calculators/daily_calorie_needs.h"

namespace calculators {

namespace {

struct Coefficients {
    float constant;
    float perKg;
    float perCm;
    // Kept positive and subtracted, so the need falls with age.
    float perYear;
};

constexpr Coefficients harrisBenedictMale{66.5f, 13.8f, 5.0f, 6.8f};
constexpr Coefficients harrisBenedictFemale{655.1f, 9.6f, 1.9f, 4.7f};

// Each product is stored in a float of its own before it is added, so that no step keeps more
// precision than single.
float harrisBenedict(const Coefficients& c, float ageYears, float weightKg, float heightCm) {
    // A man of 30 years, 70 kg and 170 cm: 66.5 + 966 + 850 − 204 gives about 1678.5.
    const float weightPart = weightKg * c.perKg;
    float need = c.constant + weightPart;
    const float heightPart = heightCm * c.perCm;
    need = need + heightPart;
    const float agePart = ageYears * c.perYear;
    need = need - agePart;
    return need;
}

} // namespace

std::optional<Sex> sexOfOption(std::string_view text) {
    if (text == "Kişi") {
        return Sex::Male;
    }
    if (text == "Qadın") {
        return Sex::Female;
    }
    return std::nullopt;
}

float harrisBenedictBasalNeed(Sex sex, float ageYears, float weightKg, float heightCm) {
    return harrisBenedict(sex == Sex::Male ? harrisBenedictMale : harrisBenedictFemale, ageYears,
                          weightKg, heightCm);
}

float mifflinStJeorBasalNeed(Sex sex, float ageYears, float weightKg, float heightCm) {
    // For the same man: 700 + 1062.5 − 150 + 5 = 1617.5.
    const float sexTerm = sex == Sex::Male ? 5.0f : -161.0f;
    return 10.0f * weightKg + 6.25f * heightCm - 5.0f * ageYears + sexTerm;
}

} // namespace calculators
