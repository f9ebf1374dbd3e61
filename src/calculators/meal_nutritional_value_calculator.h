#pragma once

#include "calculators/daily_shares.h"
#include "calculators/energy_share_bar.h"
#include "calculators/meal_nutritional_value_list.h"
#include "calculators/name_search_list.h"
#include "calculators/portion_list.h"
#include "data/records.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>
#include <memory>

namespace calculators {

// The dish screen: dishes chosen in one dropdown, each added with a mass as a row of the list,
// and the totals of protein, fat, carbohydrate and energy of everything added. The dish file is
// read once, at the first activation; the list and the totals stay across visits.
//
// Like the food screen, it also offers a search over the dishes' names, the household portions
// of the chosen dish, the energy shares of the totals and their shares of a day's needs; an
// empty reference leaves them out.
class MealNutritionalValueClcScnMngr : public ui::Component {
public:
    // One option per dish of the dish file, in file order.
    ui::RefTo<ui::Dropdown> MealDropDown;
    // The totals, with two decimals.
    ui::RefTo<ui::TextLabel> ProteinText;
    ui::RefTo<ui::TextLabel> FatText;
    ui::RefTo<ui::TextLabel> HydrocarbonText;
    ui::RefTo<ui::TextLabel> CalorieText;
    // The row cloned for every added dish: its child 0 shows the dish's name and its child 1 the
    // mass as typed, each in a rich-text label.
    ui::Ref ScrollViewPanelTemplate;
    // Holds the rows, the newest first.
    ui::Ref ScrollViewContent;
    // The mass to add, in grams.
    ui::RefTo<ui::InputField> MassInput;

    // The search over the dishes' names; choosing a dish selects it in MealDropDown.
    ui::RefTo<NameSearchList> Search;
    // The household portions of the chosen dish, which fill MassInput.
    ui::RefTo<PortionList> Portions;
    // The energy shares of the totals, drawn by Calculate.
    ui::RefTo<EnergyShareBar> EnergyShares;
    // The totals' shares of a day's needs, drawn by Calculate.
    ui::RefTo<DailyShares> DayShares;

    data::MealNutritionalValueCalc mealNutritionalValueCalc;
    // The dish added last.
    std::shared_ptr<data::MealInfo> CurrentMeal;
    MealsContainer mealsContainer;

    // Loads the dish file and fills the dropdown with its dishes, the first one selected and
    // focused. A file that does not load stops it: the dropdown keeps the options of the scene,
    // and nothing can be added.
    void start() override;
    // Bound to the dish dropdown's change: offers the portions of dish `Value`.
    void MealChanged(std::int32_t Value);

    // Adds the selected dish with the typed mass: a row on top of the list and an entry of the
    // running list, then empties the mass field. A mass that does not read as a number adds
    // nothing and keeps the field's text, so that no row is shown that the totals leave out; a
    // selection that names no dish adds nothing either.
    void AddNewMeal();
    // Shows the totals of the running list, and their energy shares.
    void Calculate();
    // Removes every row and entry, shows "0.0" in the four labels and no energy shares.
    void ClearAll();
    // Shows "0.0" in the four labels.
    void ZeroAllUIText();

    static const ui::ComponentType& type();
};

} // namespace calculators
