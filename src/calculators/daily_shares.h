#pragma once

#include "calculators/daily_calorie_needs_calculator.h"
#include "data/records.h"
#include "data/reference_intakes.h"
#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calculators {

// The parts of one total's row that show its share of the day: which food value it is, the
// row's name and unit labels (read, to name the share for screen readers), the label of the
// share and the object under which its bar's cells are made. It draws nothing itself:
// DailyShares fills it.
class DailyShareRow : public ui::Component {
public:
    // The food value, by its element in the food files: "Protein", "Demir", "Calorie".
    std::string Nutrient;
    ui::RefTo<ui::TextLabel> NameText;
    ui::RefTo<ui::TextLabel> UnitText;
    ui::RefTo<ui::TextLabel> ShareText;
    // Holds the bar's cells; its layout should share its width between its children. Empty for
    // a value without a daily figure.
    ui::Ref Bar;

    static const ui::ComponentType& type();
};

// Each total of a screen as a share of a day's figure: a whole percent and a small bar beside it,
// and a sentence for screen readers ("Dəmir: 4,2 mq, gündəlik normanın 30 %-i"). The figures are
// the reference intakes file's; the energy share is of the daily need the body screen calculated
// in this run when there is one, said as such. Nothing of it is kept after the app closes.
//
// A bar is a row of equal cells, as the energy-share bar is, so that it keeps its proportions at
// any width: a reference intake fills FillColour, a limit LimitColour and OverLimitColour above
// it. A value the file gives no figure says so on its share label.
class DailyShares : public ui::Component {
public:
    // The rows, each an object carrying a DailyShareRow.
    std::vector<ui::Ref> Rows;
    // The body screen's calculator, whose last daily need the energy share uses, also for shares
    // already shown when it calculates another; may be empty.
    ui::RefTo<DailyCalorieNeedsClcScnMngr> CalorieNeed;
    // Says what the energy share is of; may be empty.
    ui::RefTo<ui::TextLabel> EnergyBasisText;
    std::int32_t CellCount = 20;
    ui::Color FillColour;
    ui::Color LimitColour;
    ui::Color OverLimitColour;
    ui::Color EmptyColour;

    // Loads the figures, makes the cells and shows the shares of nothing.
    void start() override;
    // Shows the share of each row's value of `totals`.
    void show(const data::ProductInfo& totals);
    // Shows the shares of nothing: 0 % and empty bars.
    void clear();

    static const ui::ComponentType& type();

private:
    void prepare();
    void showRow(DailyShareRow& row, const data::ProductInfo& totals);

    bool m_prepared = false;
    std::optional<data::ReferenceIntakeCollection> m_intakes;
    // The totals shown last.
    data::ProductInfo m_shown;
};

// A dish's totals as a food's, with the four values a dish has and 0 for the others.
[[nodiscard]] data::ProductInfo asFoodTotals(const data::MealInfo& dish);

} // namespace calculators
