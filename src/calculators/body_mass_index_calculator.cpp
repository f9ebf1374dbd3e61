/*
 * Turns two typed texts into an index and a verdict sentence. Both inputs are parsed before either
 * label is written, so a failed parse leaves the previous index and verdict standing together. The
 * verdict is taken from the computed index, not from the text shown.
 */
#include "calculators/body_mass_index_calculator.h"

#include "calculators/body_mass_index.h"
#include "platform/numbers.h"
#include "ui/scene.h"

namespace calculators {

void BodyMassIndexClcScnMngr::Calculate() {
    const auto height = platform::parseInvariantFloat(HeightInput->text());
    if (!height) {
        return;
    }
    const auto weight = platform::parseInvariantFloat(WeightInput->text());
    if (!weight) {
        return;
    }
    // Height 200 and weight 100 give 100 / (2 × 2) = 25, which is no longer below 25 and so reads
    // as overweight.
    const float index = bodyMassIndex(*height, *weight);
    BodyMassIndexText->setText(platform::formatFixed2(index, scene().environment().numberFormat));
    BodyMassResultText->setText(std::string(bodyMassVerdict(index)));
}

const ui::ComponentType& BodyMassIndexClcScnMngr::type() {
    using C = BodyMassIndexClcScnMngr;
    static const auto table = ui::ComponentType::of<C>(
        "BodyMassIndexClcScnMngr",
        {ui::field("HeightInput", &C::HeightInput), ui::field("WeightInput", &C::WeightInput),
         ui::field("BodyMassIndexText", &C::BodyMassIndexText),
         ui::field("BodyMassResultText", &C::BodyMassResultText)},
        {ui::operation("Calculate", &C::Calculate)});
    return table;
}

} // namespace calculators
