#pragma once

#include <optional>
#include <string_view>

namespace calculators {

// Body mass index from a height in centimetres and a weight in kilograms, in single precision:
// height / 100, squared, then weight divided by it, each step rounded to float. A height of 0 gives
// infinity, both 0 give not-a-number; negative values are not refused.
[[nodiscard]] float bodyMassIndex(float heightCm, float weightKg);

// The seven verdict bands, from the lowest index up.
enum class BodyMassBand {
    SevereThinness,
    Thinness,
    Normal,
    Overweight,
    Obese,
    SeverelyObese,
    MorbidlyObese
};

// The band of an index: at most 16, at most 18.5, below 25, at most 30, at most 35, at most 40,
// above; none for not-a-number.
[[nodiscard]] std::optional<BodyMassBand> bodyMassBand(float index);

// The verdict sentence for an index, by its band; empty for not-a-number.
[[nodiscard]] std::string_view bodyMassVerdict(float index);

// The short name of a band, as a chip shows it.
[[nodiscard]] std::string_view bodyMassBandName(BodyMassBand band);

} // namespace calculators
