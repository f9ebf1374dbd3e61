/*
 * Adds up the energy of the switched-on activity rows and warns when their minutes reach a whole
 * day. A row's index ties everything together: it picks the row, its activity in the loaded file
 * and its place in the two saved lists. createLists sizes those lists, energyCalcStart collects
 * the rows and loads the activities, and Calculate then saves and adds row by row. A row beyond
 * the saved lists stops the calculation.
 */
#include "calculators/energy_consumption_calculator.h"

#include "calculators/activity_row.h"
#include "calculators/energy_body_mass.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <utility>

namespace calculators {

namespace {

constexpr float minutesInDay = 1440;

} // namespace

void EnergyConsumptionClcScnMngr::start() {
    // The label is optional; a scene without it skips the line.
    if (auto* label = ReferenceMassText.get()) {
        label->setText(referenceMassLine(scene().environment().numberFormat));
    }
}

void EnergyConsumptionClcScnMngr::createLists() {
    // Sized by the fixed row count, not by the rows found, and wipes what was saved before.
    toggleValues.assign(activityRowCount, false);
    minuteValues.assign(activityRowCount, std::string());
}

void EnergyConsumptionClcScnMngr::energyCalcStart() {
    // Rows are appended in the order the scene returns them, and that order pairs them with the
    // activities. Running this again without ClearList would list the rows twice.
    for (auto* row : scene().findAllWithTag("ChoiseObject")) {
        choiseobjects->push_back(row->ref());
    }
    auto loaded = data::XMLOperations::Deserialize<data::EnergyConsumptionCalc>(
        scene().environment().resources, data::energyConsumptionPath);
    if (!loaded) {
        throw ui::Stop();
    }
    eneryConsumptionCalc = std::move(loaded).value();
    const auto& actions = eneryConsumptionCalc.Actions;
    // Ends with the shorter list; a row beyond the activities gets no name here and adds nothing
    // in Calculate.
    for (std::size_t i = 0; i < choiseobjects->size() && i < actions.size(); ++i) {
        rowNameLabel(ui::require((*choiseobjects)[i])).setText(actions[i].Name.value_or(""));
    }
}

void EnergyConsumptionClcScnMngr::Calculate() {
    float sum = 0;
    float total = 0;
    const auto& actions = eneryConsumptionCalc.Actions;
    for (std::size_t i = 0; i < choiseobjects->size(); ++i) {
        // Saved before the switch is tested, so that switched-off rows are recorded as well.
        saveValues(static_cast<std::int32_t>(i));
        const auto& row = ui::require((*choiseobjects)[i]);
        if (!rowSwitch(row).isOn()) {
            continue;
        }
        const auto minutes = platform::parseInvariantFloat(rowMinutes(row).text());
        if (!minutes || i >= actions.size()) {
            SetInteractalbeChoiseObjects();
            continue;
        }
        // The row's minutes count before the test: a total of 1439 still passes, 1440 does not.
        total += *minutes;
        // A total that is not a number fails the test too, and so counts as a whole day.
        if (total < minutesInDay) {
            sum += *minutes * actions[i].Value;
            WarningText->setText("");
        } else {
            WarningText->setText(wholeDayMessage);
            // With rows of 1000, 500 and 30 minutes the second brings the total to 1500 and clears
            // the sum. The total is kept, so the third row fails as well and the result stays 0.
            sum = 0;
        }
    }
    CalorieText->setText(platform::formatFixed2(sum, scene().environment().numberFormat));
    showWeightEstimate(sum);
}

void EnergyConsumptionClcScnMngr::saveValues(std::int32_t i) {
    const auto index = static_cast<std::size_t>(i);
    // Checked before anything is written, so a bad index changes neither the lists nor hasChanged.
    if (i < 0 || index >= choiseobjects->size() || index >= toggleValues.size() ||
        index >= minuteValues.size()) {
        throw ui::Stop();
    }
    const auto& row = ui::require((*choiseobjects)[index]);
    toggleValues[index] = rowSwitch(row).isOn();
    minuteValues[index] = rowMinutes(row).text();
    hasChanged = true;
}

void EnergyConsumptionClcScnMngr::SetInteractalbeChoiseObjects() {
    // The returned state is dropped here; ButtonActivator runs the same check and uses it for its
    // button.
    checkActivityRows(*choiseobjects, *WarningText);
}

void EnergyConsumptionClcScnMngr::ClearList() {
    // Empties the list in place instead of replacing it, so a ButtonActivator that shares it sees
    // the rows go too.
    choiseobjects->clear();
}

void EnergyConsumptionClcScnMngr::showWeightEstimate(float sum) const {
    auto* line = WeightEstimateText.get();
    if (line == nullptr) {
        return;
    }
    const auto* weight = BodyWeightInput.get();
    // Without a weight field the line is emptied, just as for a weight that gives no estimate.
    line->setText(weight == nullptr ? std::string()
                                    : weightEstimateLine(sum, weight->text(),
                                                         scene().environment().numberFormat));
}

const ui::ComponentType& EnergyConsumptionClcScnMngr::type() {
    using C = EnergyConsumptionClcScnMngr;
    static const auto table = ui::ComponentType::of<C>(
        "EnergyConsumptionClcScnMngr",
        {ui::field("CalorieText", &C::CalorieText), ui::field("WarningText", &C::WarningText),
         ui::field("hasChanged", &C::hasChanged), ui::field("BodyWeightInput", &C::BodyWeightInput),
         ui::field("WeightEstimateText", &C::WeightEstimateText),
         ui::field("ReferenceMassText", &C::ReferenceMassText)},
        {ui::operation("createLists", &C::createLists),
         ui::operation("energyCalcStart", &C::energyCalcStart),
         ui::operation("Calculate", &C::Calculate), ui::operation("saveValues", &C::saveValues),
         ui::operation("SetInteractalbeChoiseObjects", &C::SetInteractalbeChoiseObjects),
         ui::operation("ClearList", &C::ClearList)});
    return table;
}

} // namespace calculators
