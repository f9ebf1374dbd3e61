#pragma once

#include "platform/number_format.h"

#include <string>
#include <string_view>

namespace calculators {

// The energy screen's texts about body mass. The activity file's kilocalories per minute hold for
// one reference body mass; the energy of an activity grows in proportion to the mass moved, so a
// sum scaled by the user's weight over that mass is a fair estimate, and is shown as one.

// "70 kq çəkisi üçün": the body mass the result holds for.
[[nodiscard]] std::string referenceMassLine(const platform::NumberFormat& format);

// "Sizin çəkinizlə (81 kq): təxminən 185,14 kkal": `referenceSum` kilocalories scaled to the weight
// typed in `weightText` (in kilograms, read as the body screen reads it); empty when that text
// holds no positive, finite number.
[[nodiscard]] std::string weightEstimateLine(float referenceSum, std::string_view weightText,
                                             const platform::NumberFormat& format);

} // namespace calculators
