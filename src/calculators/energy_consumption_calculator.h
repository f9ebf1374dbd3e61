#pragma once

#include "data/records.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/input_field.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calculators {

// The rows of the energy screen, in creation order. One list object, shared by the energy
// calculator and the button guards that check the rows, so that each sees every change.
using ActivityRows = std::vector<ui::Ref>;

// The energy consumption calculator: the activity rows' labels from the activity file, the sum
// over the switched-on rows of minutes times the activity's kilocalories per minute, refused at a
// whole day of minutes or more, the row states saved across visits and the row check. It lives on
// the screen controller's object; the controller builds and destroys the rows.
class EnergyConsumptionClcScnMngr : public ui::Component {
public:
    // The rows that exist now; the list object is never replaced.
    const std::shared_ptr<ActivityRows> choiseobjects = std::make_shared<ActivityRows>();
    // Shows the sum with two decimals.
    ui::RefTo<ui::TextLabel> CalorieText;
    // Shows one message at a time, or nothing.
    ui::RefTo<ui::TextLabel> WarningText;
    // The row states have been saved once; never goes back to false.
    bool hasChanged = false;
    // The saved switch state and minutes text of each row, by row index.
    std::vector<bool> toggleValues;
    std::vector<std::string> minuteValues;
    // The activity file, read anew at every build of the rows.
    data::EnergyConsumptionCalc eneryConsumptionCalc;

    // Optional: the body screen's weight field, and the label that scales the sum to that weight.
    ui::RefTo<ui::InputField> BodyWeightInput;
    ui::RefTo<ui::TextLabel> WeightEstimateText;
    // Optional: the label that states the body mass the activity file assumes.
    ui::RefTo<ui::TextLabel> ReferenceMassText;

    // Writes the reference body mass into ReferenceMassText.
    void start() override;

    // Starts the saved states afresh: every row off and without minutes.
    void createLists();
    // Appends the shown rows to the list, loads the activity file and names the rows after it; a
    // file that does not load stops it, and the rows keep their names.
    void energyCalcStart();
    // Saves every row and shows the sum with the message of the 1440-minute rule. A switched-on
    // row whose minutes do not read as a number, or that has no activity, adds nothing and runs
    // the row check.
    void Calculate();
    // Saves the switch state and minutes of row `i`; an index without a row or saved slot stops.
    void saveValues(std::int32_t i);
    // Paints each row's hint label and writes the row check's message into WarningText.
    void SetInteractalbeChoiseObjects();
    // Empties the list of rows.
    void ClearList();

    static const ui::ComponentType& type();

private:
    void showWeightEstimate(float sum) const;
};

// The number of activity rows of the energy screen.
inline constexpr std::size_t activityRowCount = 26;
// The message shown when the minutes of the switched-on rows reach a whole day.
inline constexpr const char* wholeDayMessage = "There is 1440 minutes in 1 day!";

} // namespace calculators
