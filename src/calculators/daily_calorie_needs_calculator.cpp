/*
 * Turns the typed body data and the chosen options into a daily energy need and publishes it.
 * start fills the activity dropdown from the loaded levels and then runs Calculate, which takes a
 * snapshot from readInputs, hands it to the free function dailyCalorieNeed and writes the label.
 * The shown need is also kept and signalled, so that other components can follow it without
 * parsing the label.
 */
#include "calculators/daily_calorie_needs_calculator.h"

#include "calculators/daily_calorie_needs.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "platform/numbers.h"
#include "ui/scene.h"

namespace calculators {

// An unknown sex option does not stop the calculation: the basal need is 0, and so is the product.
// With a basal need of 1600 and a factor of 1.5 the result is 2400.
float dailyCalorieNeed(const DailyCalorieInputs& inputs) {
    const auto sex = sexOfOption(inputs.sexOption);
    const float basal =
        sex ? harrisBenedictBasalNeed(*sex, inputs.ageYears, inputs.weightKg, inputs.heightCm)
            : 0.0f;
    return basal * inputs.activityFactor;
}

void DailyCalorieNeedsClcScnMngr::start() {
    auto loaded = data::XMLOperations::Deserialize<data::DailyCalorieNeedsCalc>(
        scene().environment().resources, data::dailyCalorieNeedsPath);
    if (!loaded) {
        return;
    }
    dailyCalorieNeedsCalc = std::move(loaded).value();
    ui::Dropdown& activities = *ActivityDropDown;
    activities.clearOptions();
    // A level without a name still gets an option, an empty one, because readInputs uses the
    // dropdown's index directly as the index into Activities; skipping one would shift every level
    // after it.
    for (const data::ActivityValue& level : dailyCalorieNeedsCalc->Activities) {
        activities.addOption(level.Name.value_or(""));
    }
    Calculate();
}

std::optional<DailyCalorieInputs> DailyCalorieNeedsClcScnMngr::readInputs() const {
    const auto age = platform::parseInvariantFloat(AgeInput->text());
    if (!age) {
        return std::nullopt;
    }
    const auto weight = platform::parseInvariantFloat(WeightInput->text());
    if (!weight) {
        return std::nullopt;
    }
    const auto height = platform::parseInvariantFloat(HeightInput->text());
    if (!height) {
        return std::nullopt;
    }
    const ui::Dropdown& gender = *GenderDropDown;
    const auto sexIndex = gender.value();
    // With two options only the indices 0 and 1 pass, so optionText is asked only for an option
    // that exists.
    if (sexIndex < 0 || static_cast<std::size_t>(sexIndex) >= gender.options().size()) {
        return std::nullopt;
    }
    const auto activityIndex = ActivityDropDown->value();
    // The bound is the loaded list, not the dropdown's options: after a failed load the scene's
    // options remain, but there is no coefficient behind them. The optional is tested first, so
    // its size is read only when it holds a value.
    if (!dailyCalorieNeedsCalc || activityIndex < 0 ||
        static_cast<std::size_t>(activityIndex) >= dailyCalorieNeedsCalc->Activities.size()) {
        return std::nullopt;
    }
    return DailyCalorieInputs{
        *age, *weight, *height, gender.optionText(sexIndex),
        dailyCalorieNeedsCalc->Activities[static_cast<std::size_t>(activityIndex)].Value};
}

void DailyCalorieNeedsClcScnMngr::Calculate() {
    const auto inputs = readInputs();
    if (!inputs) {
        return;
    }
    const float need = dailyCalorieNeed(*inputs);
    OverallCalorieText->setText(platform::formatFixed2(need, scene().environment().numberFormat));
    // Stored before the signal is raised: the listener in DailyShares ignores the signal's
    // argument and reads shownNeed() again, so the reverse order would show it the previous need.
    m_shownNeed = need;
    needShown.notify(need);
}

const ui::ComponentType& DailyCalorieNeedsClcScnMngr::type() {
    using C = DailyCalorieNeedsClcScnMngr;
    static const auto table = ui::ComponentType::of<C>(
        "DailyCalorieNeedsClcScnMngr",
        {ui::field("AgeInput", &C::AgeInput), ui::field("WeightInput", &C::WeightInput),
         ui::field("HeightInput", &C::HeightInput), ui::field("GenderDropDown", &C::GenderDropDown),
         ui::field("ActivityDropDown", &C::ActivityDropDown).required(),
         ui::field("OverallCalorieText", &C::OverallCalorieText)},
        {ui::operation("Calculate", &C::Calculate)});
    return table;
}

} // namespace calculators
