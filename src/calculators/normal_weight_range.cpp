/*
 * Works out the span of normal weights for a height and shows it as a sentence. Refresh reads the
 * height from one label, normalWeightText builds the sentence or refuses the height, and the
 * second label is filled or hidden accordingly. The height is read in the invariant form, while
 * the weights are written in the environment's number format.
 */
#include "calculators/normal_weight_range.h"

#include "platform/numbers.h"
#include "ui/scene.h"

#include <cmath>

namespace calculators {

namespace {

// The limits of the normal band of the body mass index.
constexpr float lowestNormalIndex = 18.5f;
constexpr float highestNormalIndex = 25.0f;

// One decimal: the value rounded to tenths has a zero second decimal, which is dropped.
std::string withOneDecimal(float value, const platform::NumberFormat& format) {
    // Rounding to tenths comes first because dropping a digit only cuts: 73.96 would end as 73.9
    // instead of 74.0.
    std::string text = platform::formatFixed2(std::round(value * 10.0f) / 10.0f, format);
    text.pop_back();
    return text;
}

} // namespace

std::optional<std::string> normalWeightText(float heightCm, const platform::NumberFormat& format) {
    // NaN passes the comparison with 0, so the finite check has to catch it.
    if (!std::isfinite(heightCm) || heightCm <= 0) {
        return std::nullopt;
    }
    // The index is weight over squared height, so index times squared height gives the weight: 172
    // cm gives 1.72 and 2.9584, hence 54.7 and 74.0 kg.
    const float heightM = heightCm / 100.0f;
    const float squared = heightM * heightM;
    return "Boyunuz üçün normal çəki: " + withOneDecimal(lowestNormalIndex * squared, format) +
           "–" + withOneDecimal(highestNormalIndex * squared, format) + " kq";
}

void NormalWeightRange::Refresh() {
    const auto height = platform::parseInvariantFloat(HeightInput->text());
    const auto text =
        height ? normalWeightText(*height, scene().environment().numberFormat) : std::nullopt;
    ui::SceneObject& shown = RangeText->object();
    if (!text) {
        shown.setActive(false);
        return;
    }
    // The text is set before the object is shown, so an earlier height's sentence does not
    // reappear.
    RangeText->setText(*text);
    shown.setActive(true);
}

const ui::ComponentType& NormalWeightRange::type() {
    using C = NormalWeightRange;
    static const auto table = ui::ComponentType::of<C>(
        "NormalWeightRange",
        {ui::field("HeightInput", &C::HeightInput), ui::field("RangeText", &C::RangeText)},
        {ui::operation("Refresh", &C::Refresh)});
    return table;
}

} // namespace calculators
