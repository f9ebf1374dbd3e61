#pragma once

#include "data/records.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/dropdown.h"
#include "ui/ref_to.h"
#include "ui/signal.h"
#include "ui/text_label.h"

#include <optional>
#include <string>

namespace calculators {

// What one calculation of the daily need reads, in the order it reads it.
struct DailyCalorieInputs {
    float ageYears = 0;
    float weightKg = 0;
    float heightCm = 0;
    // The text of the chosen sex option.
    std::string sexOption;
    // The coefficient of the chosen activity level.
    float activityFactor = 0;
};

// The daily calorie needs calculator: the basal need by Harris–Benedict for the typed age, weight
// and height and the chosen sex, times the coefficient of the chosen activity level. It loads the
// activity levels once, when it first becomes active; apart from them it keeps no state, and every
// calculation reads all inputs afresh and overwrites the one result label.
class DailyCalorieNeedsClcScnMngr : public ui::Component {
public:
    // The text label of the age input, in years.
    ui::RefTo<ui::TextLabel> AgeInput;
    // The text label of the weight input, in kilograms.
    ui::RefTo<ui::TextLabel> WeightInput;
    // The text label of the height input, in centimetres.
    ui::RefTo<ui::TextLabel> HeightInput;
    // The sex; its options come from the scene.
    ui::RefTo<ui::Dropdown> GenderDropDown;
    // The activity level; its options are the loaded levels' names, in file order.
    ui::RefTo<ui::Dropdown> ActivityDropDown;
    // Shows the daily need with two decimals.
    ui::RefTo<ui::TextLabel> OverallCalorieText;

    // The loaded activity-level file; absent when it failed to load.
    std::optional<data::DailyCalorieNeedsCalc> dailyCalorieNeedsCalc;

    // Loads the activity levels and lists their names in ActivityDropDown, leaving its selected
    // index and caption as they are, then calculates. When the file does not load, the dropdown
    // keeps its options and nothing is calculated.
    void start() override;

    // Shows the daily need for the current inputs. It changes nothing when an input does not read
    // as a number, the sex dropdown has no option at its index, or the activity index names no
    // loaded level; a sex option other than "Kişi" and "Qadın" gives a basal need of 0.
    void Calculate();

    // The inputs of a calculation, or absent where Calculate would stop.
    [[nodiscard]] std::optional<DailyCalorieInputs> readInputs() const;

    // The daily need the last calculation of this run showed; absent before one.
    [[nodiscard]] std::optional<float> shownNeed() const { return m_shownNeed; }
    // Raised with the need each time a calculation shows one.
    ui::Signal<float> needShown;

    static const ui::ComponentType& type();

private:
    std::optional<float> m_shownNeed;
};

// The daily need for `inputs`, in single precision: the Harris–Benedict basal need (0 for a sex
// option that names no sex) times the activity factor.
[[nodiscard]] float dailyCalorieNeed(const DailyCalorieInputs& inputs);

} // namespace calculators
