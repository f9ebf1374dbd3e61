/*
 * Computes the body mass index from centimetres and kilograms, sorts it into a band and looks up
 * that band's texts. The band number doubles as the index into the text table.
 */
#include "calculators/body_mass_index.h"

#include <array>
#include <cmath>

namespace calculators {

namespace {

struct BandTexts {
    std::string_view verdict;
    std::string_view name;
};

// In the order of BodyMassBand.
constexpr std::array<BandTexts, 7> bandTexts{{
    {"Çəkiniz həddən artıq azdır", "Kəskin arıqlıq"},
    {"Çəkiniz azdır. Kalori ehtiyacınızı müəyyən edin", "Arıqlıq"},
    {"Təbriklər! Çəkiniz normaldır", "Normal çəki"},
    {"Çəkiniz çoxdur", "Artıq çəki"},
    {"Çəkiniz çoxdur. Obez", "I dərəcə piylənmə"},
    {"Çəkiniz çoxdur. Kəskin obez", "II dərəcə piylənmə"},
    {"Çəkiniz həddən artıq çoxdur. Kəskin obez", "III dərəcə piylənmə"},
}};

const BandTexts& textsOf(BodyMassBand band) {
    // The enumerator's value is used unchecked as an index, so the enum and the table must change
    // together.
    return bandTexts[static_cast<std::size_t>(band)];
}

} // namespace

float bodyMassIndex(float heightCm, float weightKg) {
    // For 200 cm and 80 kg: 2.0 m, squared 4.0, index 20.0, which is in the Normal band.
    const float heightM = heightCm / 100.0f;
    const float squared = heightM * heightM;
    return weightKg / squared;
}

std::optional<BodyMassBand> bodyMassBand(float index) {
    // NaN fails every comparison below and would otherwise end up in the last band.
    if (std::isnan(index))
        return std::nullopt;
    // Limits rise, and each test relies on the earlier ones having failed, so their order matters.
    if (index <= 16.0f)
        return BodyMassBand::SevereThinness;
    if (index <= 18.5f)
        return BodyMassBand::Thinness;
    // The one strict limit: 25.0 is already Overweight, whereas 18.5 is still Thinness and 30.0
    // still Overweight.
    if (index < 25.0f)
        return BodyMassBand::Normal;
    if (index <= 30.0f)
        return BodyMassBand::Overweight;
    if (index <= 35.0f)
        return BodyMassBand::Obese;
    if (index <= 40.0f)
        return BodyMassBand::SeverelyObese;
    return BodyMassBand::MorbidlyObese;
}

std::string_view bodyMassVerdict(float index) {
    const auto band = bodyMassBand(index);
    // A NaN index has no band and gives an empty view.
    return band ? textsOf(*band).verdict : std::string_view{};
}

std::string_view bodyMassBandName(BodyMassBand band) {
    return textsOf(band).name;
}

} // namespace calculators
