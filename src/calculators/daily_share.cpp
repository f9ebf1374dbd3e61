/*
 * Does the arithmetic and wording for a total's share of a day's figure, without state or access
 * to the screen. percentOfDay gives the unrounded percent from which the other functions work:
 * filledCells turns it into a bar length, and percentText is the common core of the shown and
 * spoken phrases. Number formatting follows the format passed in, so the same one should be used
 * for all texts of a row.
 */
#include "calculators/daily_share.h"

#include "platform/numbers.h"

#include <cmath>

namespace calculators {
namespace {

// The percent sign follows the number after a no-break space, so that a line never ends between
// them.
constexpr std::string_view percentSign = "\u00A0%";

} // namespace

// For example, 500 of 2000 gives 25. The figure must not be 0 if the result is to be finite.
double percentOfDay(float total, float figure) {
    return static_cast<double>(total) / static_cast<double>(figure) * 100.0;
}

int filledCells(double percent, int cellCount) {
    // Written as a negated comparison so that not-a-number, which compares false with everything,
    // also ends here instead of reaching lround.
    if (!(percent > 0)) {
        return 0;
    }
    // Ends the infinite and very large shares before the multiplication, so the rounded value
    // below always fits an int.
    if (percent >= 100) {
        return cellCount;
    }
    // With 20 cells, 33 % is 6.6 and fills 7, while 2 % is 0.4 and fills none. A share just under
    // the whole, such as 98 %, is 19.6 and already fills all 20.
    return static_cast<int>(std::lround(percent / 100.0 * cellCount));
}

std::string percentText(double percent, const platform::NumberFormat& format) {
    return platform::formatWholeGrouped(percent, format) + std::string(percentSign);
}

std::string shareLine(double percent, data::IntakeKind kind, const platform::NumberFormat& format) {
    if (kind == data::IntakeKind::Reference) {
        return percentText(percent, format);
    }
    // Compares the unrounded share: exactly 100 is still within the limit, 100.2 is over it.
    // shareSentence and the bar's colour use the same threshold, so the three must change
    // together.
    if (percent > 100) {
        return "həddən çox: " + percentText(percent, format);
    }
    return "həddin " + percentText(percent, format) + "-i";
}

EnergyBasis energyBasis(std::optional<float> calculatedNeed, float referenceKcal) {
    // A need of 0, which the calculator shows for a sex option it does not know, falls through to
    // the reference here; as a divisor it would give no usable share.
    if (calculatedNeed && std::isfinite(*calculatedNeed) && *calculatedNeed > 0) {
        return {*calculatedNeed, true};
    }
    return {referenceKcal, false};
}

std::string energyShareSentence(double percent, const EnergyBasis& basis,
                                const platform::NumberFormat& format) {
    const std::string kcal =
        platform::formatWholeGrouped(static_cast<double>(basis.kcal), format) + " kkal";
    const std::string share = percentText(percent, format) + "-i";
    return basis.own ? "sizin " + kcal + " ehtiyacınızın " + share
                     : kcal + " gündəlik normanın " + share;
}

// Cuts only behind the decimal separator. In "4,20" the last character other than 0 is the 2, so
// "4,2" remains; in "30,00" it is the separator itself, so the text is cut there and "30" remains.
std::string spokenAmount(float total, const platform::NumberFormat& format) {
    std::string text = platform::formatFixed2(total, format);
    const auto separator = text.rfind(format.decimalSeparator);
    // Without a separator the text is returned whole, since trimming zeros would turn "100" into
    // "1".
    if (format.decimalSeparator.empty() || separator == std::string::npos) {
        return text;
    }
    // Counts the separator's bytes, as it may be longer than one.
    const auto decimals = separator + format.decimalSeparator.size();
    const auto lastDigit = text.find_last_not_of('0');
    text.erase(lastDigit >= decimals ? lastDigit + 1 : separator);
    return text;
}

std::string spokenShare(std::string_view name, float total, std::string_view unit,
                        std::string_view share, const platform::NumberFormat& format) {
    return std::string(name) + ": " + spokenAmount(total, format) + " " + std::string(unit) + ", " +
           std::string(share);
}

std::string shareSentence(double percent, data::IntakeKind kind,
                          const platform::NumberFormat& format) {
    const std::string share = percentText(percent, format) + "-i";
    if (kind == data::IntakeKind::Reference) {
        return "gündəlik normanın " + share;
    }
    // The warning is added after the percent, where shareLine puts its own wording in front.
    return "gündəlik həddin " + share + (percent > 100 ? ", həddən çox" : "");
}

} // namespace calculators
