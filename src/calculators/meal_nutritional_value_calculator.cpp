#include "calculators/meal_nutritional_value_calculator.h"

#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <string>
#include <utility>

namespace calculators {

namespace {

// The rich-text label of the row's child `index`; stops the operation when there is none.
ui::RichTextLabel& rowLabel(const ui::SceneObject& row, std::size_t index) {
    return ui::require(ui::require(row.child(index)).richText());
}

} // namespace

void MealNutritionalValueClcScnMngr::start() {
    mealsContainer = MealsContainer();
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
}

void MealNutritionalValueClcScnMngr::AddNewMeal() {
    auto& massInput = *MassInput;
    const std::string typed = massInput.text();
    const auto mass = platform::parseInvariantFloat(typed);
    if (!mass) {
        return;
    }
    const auto& meals = mealNutritionalValueCalc.Meals;
    const auto index = MealDropDown->value();
    if (index < 0 || static_cast<std::size_t>(index) >= meals.size()) {
        return;
    }
    CurrentMeal = meals[static_cast<std::size_t>(index)];
    auto& row = scene().instantiate(ui::require(ScrollViewPanelTemplate),
                                    ui::require(ScrollViewContent), ui::Placement::First);
    rowLabel(row, 0).setText(CurrentMeal->Name);
    rowLabel(row, 1).setText(typed);
    mealsContainer.AllMeals.emplace_back(CurrentMeal, *mass);
    massInput.setText("");
}

void MealNutritionalValueClcScnMngr::Calculate() {
    const auto totals = mealsContainer.GetOverallValue();
    const auto& format = scene().environment().numberFormat;
    ProteinText->setText(platform::formatFixed2(totals.Protein, format));
    FatText->setText(platform::formatFixed2(totals.Fat, format));
    HydrocarbonText->setText(platform::formatFixed2(totals.Hydrocarbon, format));
    CalorieText->setText(platform::formatFixed2(totals.Calorie, format));
}

void MealNutritionalValueClcScnMngr::ClearAll() {
    for (auto* row : ui::require(ScrollViewContent).children()) {
        scene().destroy(*row);
    }
    mealsContainer.AllMeals.clear();
    ZeroAllUIText();
}

void MealNutritionalValueClcScnMngr::ZeroAllUIText() {
    ProteinText->setText("0.0");
    FatText->setText("0.0");
    HydrocarbonText->setText("0.0");
    CalorieText->setText("0.0");
}

const ui::ComponentType& MealNutritionalValueClcScnMngr::type() {
    using C = MealNutritionalValueClcScnMngr;
    static const auto table = ui::ComponentType::of<C>(
        "MealNutritionalValueClcScnMngr",
        {ui::field("MealDropDown", &C::MealDropDown), ui::field("ProteinText", &C::ProteinText),
         ui::field("FatText", &C::FatText), ui::field("HydrocarbonText", &C::HydrocarbonText),
         ui::field("CalorieText", &C::CalorieText),
         ui::field("ScrollViewPanelTemplate", &C::ScrollViewPanelTemplate),
         ui::field("ScrollViewContent", &C::ScrollViewContent),
         ui::field("MassInput", &C::MassInput)},
        {ui::operation("AddNewMeal", &C::AddNewMeal), ui::operation("Calculate", &C::Calculate),
         ui::operation("ClearAll", &C::ClearAll),
         ui::operation("ZeroAllUIText", &C::ZeroAllUIText)});
    return table;
}

} // namespace calculators
