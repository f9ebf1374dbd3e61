#pragma once

#include "data/reference_intakes.h"
#include "platform/number_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace calculators {

// A total as a share of a day's figure, in percent: total ÷ figure × 100, in double precision so
// that no float total overflows. Above 100 where the total exceeds the figure, negative for a
// negative total (from a negative mass), not finite for a total that is not.
[[nodiscard]] double percentOfDay(float total, float figure);

// How many of `cellCount` cells of a bar a share fills: the share of the whole bar, rounded to a
// cell, none for a negative share or not-a-number, all of them from 100 % up.
[[nodiscard]] int filledCells(double percent, int cellCount);

// The share as a whole percent, digits grouped as the format groups them: "30 %", "1 250 %".
[[nodiscard]] std::string percentText(double percent, const platform::NumberFormat& format);

// The share line shown beside a total: "30 %" of a reference intake; "həddin 40 %-i" of a limit,
// "həddən çox: 125 %" above it.
[[nodiscard]] std::string shareLine(double percent, data::IntakeKind kind,
                                    const platform::NumberFormat& format);

// The energy figure the energy total is a share of: the daily need the body screen calculated in
// this run, or the reference intake.
struct EnergyBasis {
    float kcal = 0;
    bool own = false;
};

// The need when the body screen has calculated a positive, finite one, else the reference.
[[nodiscard]] EnergyBasis energyBasis(std::optional<float> calculatedNeed, float referenceKcal);

// What the energy share is of: "sizin 2 602 kkal ehtiyacınızın 25 %-i", or, without an own need,
// "2 000 kkal gündəlik normanın 33 %-i".
[[nodiscard]] std::string energyShareSentence(double percent, const EnergyBasis& basis,
                                              const platform::NumberFormat& format);

// A total as it is read aloud: two decimals as shown, trailing zeros dropped ("4,2", "30").
[[nodiscard]] std::string spokenAmount(float total, const platform::NumberFormat& format);

// What a screen reader says of one row: "Dəmir: 4,2 mq, gündəlik normanın 30 %-i". `share` is
// the part after the amount (a share sentence, or that there is no figure).
[[nodiscard]] std::string spokenShare(std::string_view name, float total, std::string_view unit,
                                      std::string_view share, const platform::NumberFormat& format);

// The part of a spoken row after its amount, for a value that is not the energy.
[[nodiscard]] std::string shareSentence(double percent, data::IntakeKind kind,
                                        const platform::NumberFormat& format);

// Said of a value without a daily figure, shown and spoken.
inline constexpr std::string_view noDailyFigure = "gündəlik norması yoxdur";

} // namespace calculators
