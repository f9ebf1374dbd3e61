/*
 * Turns gram amounts into energy fractions and fractions into whole counts, in two functions that
 * share no state. The result of energySharesOf feeds apportion, which may be called on the same
 * shares with different wholes.
 */
#include "calculators/energy_share.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace calculators {

std::array<float, 3> energySharesOf(float proteinGrams, float fatGrams, float carbohydrateGrams) {
    const auto kcal = [](float grams, float factor) {
        // A NaN or infinite amount also counts as none, so one bad number cannot spoil the sum.
        return std::isfinite(grams) && grams > 0
                   ? static_cast<double>(grams) * static_cast<double>(factor)
                   : 0.0;
    };
    const std::array<double, 3> energy{kcal(proteinGrams, proteinKcalPerGram),
                                       kcal(fatGrams, fatKcalPerGram),
                                       kcal(carbohydrateGrams, carbohydrateKcalPerGram)};
    // 10 g of each gives 40, 90 and 40 kcal, a total of 170 and shares of about 0.235, 0.529 and
    // 0.235.
    const double total = energy[0] + energy[1] + energy[2];
    std::array<float, 3> shares{};
    if (total > 0 && std::isfinite(total)) {
        for (std::size_t i = 0; i < shares.size(); ++i) {
            shares[i] = static_cast<float>(energy[i] / total);
        }
    }
    return shares;
}

std::array<int, 3> apportion(const std::array<float, 3>& shares, int whole) {
    std::array<int, 3> parts{};
    std::array<double, 3> remainders{};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // Those shares of 100 round down to 23, 52 and 23; the 2 missing go to fat, then protein,
        // giving 24, 53, 23.
        const double exact = static_cast<double>(shares[i]) * whole;
        parts[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - parts[i];
    }
    const int given = std::accumulate(parts.begin(), parts.end(), 0);
    // Without this exit the hand-out below would give parts to shares of 0. The sum alone does not
    // decide: three equal thirds of 2 also round down to 0, yet must become 1, 1, 0.
    if (given == 0 && std::all_of(shares.begin(), shares.end(), [](float s) { return s <= 0; })) {
        return parts;
    }
    std::array<std::size_t, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (int missing = whole - given, i = 0; missing > 0; --missing, ++i) {
        ++parts[order[static_cast<std::size_t>(i) % order.size()]];
    }
    return parts;
}

} // namespace calculators
