/*
 * Collects dishes with typed masses and shows four totals for them. The dish file is loaded into
 * mealNutritionalValueCalc, whose order is shared by the dropdown options and the search results,
 * so one index serves all three. AddNewMeal appends to mealsContainer, and the labels and share
 * displays follow only when Calculate is called.
 */
#include "calculators/meal_nutritional_value_calculator.h"

#include "calculators/added_rows.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "platform/numbers.h"
#include "ui/scene.h"

#include <string>
#include <utility>
#include <vector>

namespace calculators {

void MealNutritionalValueClcScnMngr::start() {
    mealsContainer = MealsContainer();
    if (auto* search = Search.get()) {
        // The names are read when the search asks for them, so installing the source before the
        // file has loaded is fine.
        search->setSource(
            [this] {
                std::vector<std::string> names;
                for (const auto& meal : mealNutritionalValueCalc.Meals) {
                    names.push_back(meal->Name);
                }
                return names;
            },
            [this](std::size_t found) {
                // A found position is also the option number, because names and options are both
                // made from Meals in the same order, with no dish skipped.
                MealDropDown->setValue(static_cast<std::int32_t>(found));
            });
    }
    auto loaded = data::XMLOperations::Deserialize<data::MealNutritionalValueCalc>(
        scene().environment().resources, data::mealNutritionalValuePath);
    if (!loaded) {
        return;
    }
    mealNutritionalValueCalc = std::move(loaded).value();
    auto& dropdown = *MealDropDown;
    dropdown.clearOptions();
    for (const auto& meal : mealNutritionalValueCalc.Meals) {
        dropdown.addOption(meal->Name);
    }
    dropdown.setValue(0);
    dropdown.select();
    dropdown.refreshShownValue();
    // Called directly because setValue(0) sends no change when the dropdown was already at 0, and
    // the portions would then not be offered.
    MealChanged(dropdown.value());
}

void MealNutritionalValueClcScnMngr::MealChanged(std::int32_t Value) {
    auto* portions = Portions.get();
    if (portions == nullptr) {
        return;
    }
    const auto& meals = mealNutritionalValueCalc.Meals;
    const bool known = Value >= 0 && static_cast<std::size_t>(Value) < meals.size();
    // A selection outside the list passes an empty name instead of reading past the end of Meals.
    portions->showDishPortions(known ? meals[static_cast<std::size_t>(Value)]->Name : "");
}

void MealNutritionalValueClcScnMngr::AddNewMeal() {
    auto& massInput = *MassInput;
    // The text is kept because the row shows it as typed, while the totals use the parsed number.
    const std::string typed = massInput.text();
    const auto mass = platform::parseInvariantFloat(typed);
    if (!mass) {
        // A mass such as "." passes every character check and keeps the button enabled.
        massInput.refuseText();
        return;
    }
    const auto& meals = mealNutritionalValueCalc.Meals;
    const auto index = MealDropDown->value();
    // Checked before the row is made, so a refused selection leaves rows and entries in step and
    // the typed mass in its field.
    if (index < 0 || static_cast<std::size_t>(index) >= meals.size()) {
        return;
    }
    CurrentMeal = meals[static_cast<std::size_t>(index)];
    addRowOnTop(scene(), ScrollViewPanelTemplate, ScrollViewContent, CurrentMeal->Name, typed);
    mealsContainer.AllMeals.emplace_back(CurrentMeal, *mass);
    massInput.setText("");
}

void MealNutritionalValueClcScnMngr::Calculate() {
    // Summed from zero each time, so repeated calls do not add up. Entries of 200 g at 5 g of fat
    // per 100 g and 50 g at 10 g give 5 × 2 + 10 × 0.5 = 15 g of fat.
    const auto totals = mealsContainer.GetOverallValue();
    const auto& format = scene().environment().numberFormat;
    ProteinText->setText(platform::formatFixed2(totals.Protein, format));
    FatText->setText(platform::formatFixed2(totals.Fat, format));
    HydrocarbonText->setText(platform::formatFixed2(totals.Hydrocarbon, format));
    CalorieText->setText(platform::formatFixed2(totals.Calorie, format));
    if (auto* shares = EnergyShares.get()) {
        shares->show(totals.Protein, totals.Fat, totals.Hydrocarbon);
    }
    if (auto* shares = DayShares.get()) {
        // A dish has only four totals, so they are converted to the food record that the day's
        // shares are drawn from.
        shares->show(asFoodTotals(totals));
    }
}

void MealNutritionalValueClcScnMngr::ClearAll() {
    removeAllRows(scene(), ScrollViewContent);
    // Cleared along with the rows; otherwise the next Calculate would still count dishes no longer
    // listed.
    mealsContainer.AllMeals.clear();
    ZeroAllUIText();
    if (auto* shares = EnergyShares.get()) {
        shares->clear();
    }
    if (auto* shares = DayShares.get()) {
        shares->clear();
    }
}

void MealNutritionalValueClcScnMngr::ZeroAllUIText() {
    ProteinText->setText("0.0");
    FatText->setText("0.0");
    HydrocarbonText->setText("0.0");
    CalorieText->setText("0.0");
}

const ui::ComponentType& MealNutritionalValueClcScnMngr::type() {
    using C = MealNutritionalValueClcScnMngr;
    // Built at the first call and then reused. MealDropDown alone is marked required.
    static const auto table = ui::ComponentType::of<C>(
        "MealNutritionalValueClcScnMngr",
        {ui::field("MealDropDown", &C::MealDropDown).required(),
         ui::field("ProteinText", &C::ProteinText), ui::field("FatText", &C::FatText),
         ui::field("HydrocarbonText", &C::HydrocarbonText),
         ui::field("CalorieText", &C::CalorieText),
         ui::field("ScrollViewPanelTemplate", &C::ScrollViewPanelTemplate),
         ui::field("ScrollViewContent", &C::ScrollViewContent),
         ui::field("MassInput", &C::MassInput), ui::field("Search", &C::Search),
         ui::field("Portions", &C::Portions), ui::field("EnergyShares", &C::EnergyShares),
         ui::field("DayShares", &C::DayShares)},
        {ui::operation("MealChanged", &C::MealChanged), ui::operation("AddNewMeal", &C::AddNewMeal),
         ui::operation("Calculate", &C::Calculate), ui::operation("ClearAll", &C::ClearAll),
         ui::operation("ZeroAllUIText", &C::ZeroAllUIText)});
    return table;
}

} // namespace calculators
