#pragma once

#include <string_view>

namespace calculators {

// Body mass index from a height in centimetres and a weight in kilograms, in single precision:
// height / 100, squared, then weight divided by it, each step rounded to float. A height of 0 gives
// infinity, both 0 give not-a-number; negative values are not refused.
[[nodiscard]] float bodyMassIndex(float heightCm, float weightKg);

// The verdict sentence for an index, by the first band it falls in; empty for not-a-number.
[[nodiscard]] std::string_view bodyMassVerdict(float index);

} // namespace calculators
