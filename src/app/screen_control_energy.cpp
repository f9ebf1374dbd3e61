// The screen controller's part of the energy screen: its activity rows exist only while the
// screen is shown, built when its opening animation ends and destroyed on leaving it.
#include "app/screen_control.h"
#include "app/theme_interface.h"
#include "calculators/activity_row.h"
#include "calculators/energy_consumption_calculator.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <string>
#include <vector>

namespace app {

namespace {

using calculators::EnergyConsumptionClcScnMngr;

// The font size of the row's second rich-text label once a saved state is put back.
constexpr float restoredFontSize = 34;

EnergyConsumptionClcScnMngr& calculatorOn(const ui::SceneObject& object) {
    return ui::require(object.component<EnergyConsumptionClcScnMngr>());
}

// The row's four listeners find the calculator again at each call, on the controller's object.
void attachListeners(const ui::SceneObject& row, const ui::Ref& owner) {
    auto& toggle = calculators::rowSwitch(row);
    toggle.onValueChanged().addListener(
        [owner](bool) { calculatorOn(ui::require(owner)).SetInteractalbeChoiseObjects(); });
    toggle.onValueChanged().addListener(
        [owner](bool) { calculatorOn(ui::require(owner)).Calculate(); });
    auto& minutes = calculators::rowMinutes(row);
    minutes.onValueChanged().addListener([owner](const std::string&) {
        calculatorOn(ui::require(owner)).SetInteractalbeChoiseObjects();
    });
    minutes.onValueChanged().addListener(
        [owner](const std::string&) { calculatorOn(ui::require(owner)).Calculate(); });
}

// The row's switch and minutes field are named after its activity for assistive technology, as
// 26 rows alike would otherwise read as 26 times the same control.
void nameRowControls(const ui::SceneObject& row) {
    const std::string& activity = calculators::rowNameLabel(row).text();
    if (activity.empty()) {
        return;
    }
    calculators::rowSwitch(row).setDescription(activity);
    auto& minutes = calculators::rowMinutes(row);
    minutes.setDescription(activity + ", dəqiqə");
}

} // namespace

void ScreenControl::unhideChoiseObj() {
    auto& calculator = calculatorOn(object());
    if (!calculator.hasChanged) {
        calculator.createLists();
    }
    if (energyRowsAdded) {
        return;
    }
    const ui::Ref owner(object());
    std::vector<ui::Ref> rows;
    for (std::size_t i = 0; i < calculators::activityRowCount; ++i) {
        auto& row = scene().instantiate(choiseObjTemplate.object(),
                                        ui::require(choiseObjTemplateContainer));
        rows.push_back(row.ref());
        calculators::rowNameLabel(row).setColor(textColor(isNightTheme));
        attachListeners(row, owner);
        if (calculator.hasChanged) {
            if (i >= calculator.toggleValues.size() || i >= calculator.minuteValues.size()) {
                throw ui::Stop();
            }
            calculators::rowSwitch(row).setIsOn(calculator.toggleValues[i]);
            calculators::rowMinutes(row).setText(calculator.minuteValues[i]);
            calculators::rowSecondRichLabel(row).setFontSize(restoredFontSize);
        }
    }
    energyRowsAdded = true;
    calculator.energyCalcStart();
    for (const ui::Ref& row : rows) {
        if (const ui::SceneObject* shown = row.get()) {
            nameRowControls(*shown);
        }
    }
    calculator.Calculate();
}

void ScreenControl::hideChoiseObj() {
    if (isEnergyCalc) {
        return;
    }
    for (auto* row : scene().findAllWithTag("ChoiseObject")) {
        scene().destroy(*row);
    }
    energyRowsAdded = false;
    isEnergyCalc = false;
    // Without a calculator there is no list to empty; the controller's start-up runs this too.
    if (auto* calculator = object().component<EnergyConsumptionClcScnMngr>()) {
        calculator->ClearList();
    }
}

} // namespace app
