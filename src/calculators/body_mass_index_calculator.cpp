#include "calculators/body_mass_index_calculator.h"

#include "calculators/body_mass_index.h"
#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/stop.h"

namespace calculators {

namespace {

std::optional<float> readNumber(const ui::Ref& label) {
    return platform::parseInvariantFloat(ui::require(ui::require(label).text()).text());
}

void setText(const ui::Ref& label, std::string text) {
    ui::require(ui::require(label).text()).setText(std::move(text));
}

} // namespace

void BodyMassIndexClcScnMngr::Calculate() {
    const auto height = readNumber(HeightInput);
    if (!height) {
        return;
    }
    const auto weight = readNumber(WeightInput);
    if (!weight) {
        return;
    }
    const float index = bodyMassIndex(*height, *weight);
    setText(BodyMassIndexText, platform::formatFixed2(index, scene().environment().numberFormat));
    setText(BodyMassResultText, std::string(bodyMassVerdict(index)));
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
