// The totals' shares of a day's needs on the shipped food and dish screens, with the shipped
// reference intakes and the Azerbaijani number format: the figures below are worked by hand.

#include "calculators/daily_calorie_needs_calculator.h"
#include "calculators/food_nutritional_value_calculator.h"
#include "calculators/meal_nutritional_value_calculator.h"
#include "main_scene.h"

#include <memory>

namespace {

using calculators::DailyCalorieNeedsClcScnMngr;
using calculators::FoodNutritionalValueClcScnMngr;
using calculators::MealNutritionalValueClcScnMngr;

// `text` with the no-break space the screens put before a percent sign, so that a line never
// ends between number and sign; the texts below are written with a plain space.
std::string withNoBreakSpace(std::string text) {
    for (auto at = text.find(" %"); at != std::string::npos; at = text.find(" %", at)) {
        text.replace(at, 1, "\u00A0");
    }
    return text;
}

class DailyShares : public app_test::MainScene {
protected:
    void SetUp() override {
        m_format = platform::NumberFormat::forLocale("az-AZ").value();
        MainScene::SetUp();
    }

    // Shows the food screen and calculates the totals of one food of these values, added with
    // 100 g so that the totals are the values themselves.
    void calculateFood(const data::ProductInfo& food) {
        open(&app::ScreenControl::ShowFoodCalc);
        auto& screen = present(object("FoodScreen").component<FoodNutritionalValueClcScnMngr>());
        m_scene.runEvent([&] {
            screen.productContainer.AllProducts.clear();
            screen.productContainer.AllProducts.emplace_back(
                std::make_shared<data::ProductInfo>(food), 100.0f);
            screen.Calculate();
        });
    }
    void open(void (app::ScreenControl::*show)()) {
        call(show);
        m_scene.advance(0.3);
    }
    // The body screen's daily need for a man of 30 years, 172 cm and 81 kg at the first
    // activity level: (66.5 + 81 × 13.8 + 172 × 5 − 30 × 6.8) × 1.2 = 2208.36 kcal.
    void calculateOwnNeed() {
        open(&app::ScreenControl::ShowBodyCalc);
        object("AgeFieldText").text()->setText("30");
        object("HeightFieldText").text()->setText("172");
        object("WeightFieldText").text()->setText("81");
        auto& need = present(object("CalorieNeedsCard").component<DailyCalorieNeedsClcScnMngr>());
        m_scene.runEvent([&] { need.Calculate(); });
        ASSERT_EQ(object("OverallCalorieLabel").text()->text(), "2208,36");
        call(&app::ScreenControl::setBackBtnToMain);
    }
    const ui::TextLabel& label(std::string_view name) { return present(object(name).text()); }
    // The bar's cells as one letter each: f filled, l limit, o over the limit, e empty.
    std::string cells(std::string_view bar) {
        std::string letters;
        for (const ui::SceneObject* cell : object(bar).children()) {
            const ui::Color c = cell->image()->color();
            letters += c == fill    ? 'f'
                       : c == limit ? 'l'
                       : c == over  ? 'o'
                       : c == empty ? 'e'
                                    : '?';
        }
        return letters;
    }

    // The palette's energy-protein, energy-fat, refusal and energy-empty colours.
    const ui::Color fill{52, 120, 246, 255};
    const ui::Color limit{255, 171, 0, 255};
    const ui::Color over{211, 47, 47, 255};
    const ui::Color empty{128, 128, 128, 70};
};

struct Share {
    const char* what;
    float data::ProductInfo::*field;
    float total;
    const char* row; // the objects' name stem: FoodXDayShare, FoodXDayShareBar
    const char* shown;
    const char* spoken;
    const char* bar; // 20 cells of 5 % each
};

const Share shares[] = {
    {"nothing", &data::ProductInfo::Protein, 0, "FoodProtein", "0 %",
     "Zülal: 0 q, gündəlik normanın 0 %-i", "eeeeeeeeeeeeeeeeeeee"},
    // 4.2 of 14 mg
    {"a reference intake", &data::ProductInfo::Ferrum, 4.2f, "FoodFerrum", "30 %",
     "Dəmir: 4,2 mq, gündəlik normanın 30 %-i", "ffffffeeeeeeeeeeeeee"},
    // 100 of 80 mg: the bar stops full
    {"above the intake", &data::ProductInfo::VitaminC, 100, "FoodVitaminC", "125 %",
     "C vitamini: 100 mq, gündəlik normanın 125 %-i", "ffffffffffffffffffff"},
    // 1.65 of 1.1 mg: 150 %
    {"two decimals", &data::ProductInfo::VitaminB1, 1.65f, "FoodVitaminB1", "150 %",
     "B1 vitamini (tiamin): 1,65 mq, gündəlik normanın 150 %-i", "ffffffffffffffffffff"},
    // 20000 of 2000 mg, digits grouped as the locale groups them
    {"far above", &data::ProductInfo::Kalium, 20000, "FoodKalium", "1.000 %",
     "Kalium: 20000 mq, gündəlik normanın 1.000 %-i", "ffffffffffffffffffff"},
    // 500 of the 2000 mg limit
    {"under the limit", &data::ProductInfo::Natrium, 500, "FoodNatrium", "həddin 25 %-i",
     "Natrium: 500 mq, gündəlik həddin 25 %-i", "llllleeeeeeeeeeeeeee"},
    {"over the limit", &data::ProductInfo::Natrium, 2500, "FoodNatrium", "həddən çox: 125 %",
     "Natrium: 2500 mq, gündəlik həddin 125 %-i, həddən çox", "oooooooooooooooooooo"},
    // -7 of 70 g, from a negative mass
    {"negative", &data::ProductInfo::Fat, -7, "FoodFat", "-10 %",
     "Yağ: -7 q, gündəlik normanın -10 %-i", "eeeeeeeeeeeeeeeeeeee"},
};

TEST_F(DailyShares, EachFoodTotalShowsItsShareOfTheDaysFigure) {
    for (const Share& s : shares) {
        SCOPED_TRACE(s.what);
        data::ProductInfo food;
        food.*s.field = s.total;
        calculateFood(food);
        const std::string row = s.row;
        EXPECT_EQ(label(row + "DayShare").text(), withNoBreakSpace(s.shown));
        EXPECT_EQ(label(row + "DayShare").spokenText(), withNoBreakSpace(s.spoken));
        EXPECT_EQ(cells(row + "DayShareBar"), s.bar);
    }
}

TEST_F(DailyShares, BetaCaroteneSaysItHasNoFigure) {
    data::ProductInfo food;
    food.Carotene = 1200;
    calculateFood(food);
    EXPECT_EQ(label("FoodCaroteneDayShare").text(), withNoBreakSpace("gündəlik norması yoxdur"));
    EXPECT_EQ(label("FoodCaroteneDayShare").spokenText(),
              withNoBreakSpace("Karotin (beta-karotin): 1200 mkq, gündəlik norması yoxdur"));
}

TEST_F(DailyShares, TheEnergyShareIsOfTheReferenceUntilTheBodyScreenCalculatesANeed) {
    data::ProductInfo food;
    food.Calorie = 552;
    calculateFood(food); // 552 of 2000 kcal: 27.6 %
    EXPECT_EQ(label("FoodCalorieDayShare").text(), withNoBreakSpace("28 %"));
    EXPECT_EQ(label("FoodEnergyBasis").text(),
              withNoBreakSpace("2.000 kkal gündəlik normanın 28 %-i"));

    // The shares shown follow the need as soon as the body screen calculates it.
    calculateOwnNeed(); // 552 of 2208.36 kcal: 24.996 %
    EXPECT_EQ(label("FoodEnergyBasis").text(),
              withNoBreakSpace("sizin 2.208 kkal ehtiyacınızın 25 %-i"));
    calculateFood(food);
    EXPECT_EQ(label("FoodCalorieDayShare").text(), withNoBreakSpace("25 %"));
    EXPECT_EQ(label("FoodCalorieDayShare").spokenText(),
              withNoBreakSpace("Enerji: 552 kkal, sizin 2.208 kkal ehtiyacınızın 25 %-i"));
    EXPECT_EQ(label("FoodEnergyBasis").text(),
              withNoBreakSpace("sizin 2.208 kkal ehtiyacınızın 25 %-i"));
    EXPECT_EQ(cells("FoodCalorieDayShareBar"), "fffffeeeeeeeeeeeeeee");
}

TEST_F(DailyShares, ANeedThatIsNoNeedLeavesTheReference) {
    // An age of 400 years makes the need negative, (66.5 + 1117.8 + 860 − 2720) × 1.2 = −810.84
    // kcal; it is shown, and the share keeps 2000 kcal.
    open(&app::ScreenControl::ShowBodyCalc);
    object("AgeFieldText").text()->setText("400");
    object("HeightFieldText").text()->setText("172");
    object("WeightFieldText").text()->setText("81");
    auto& need = present(object("CalorieNeedsCard").component<DailyCalorieNeedsClcScnMngr>());
    m_scene.runEvent([&] { need.Calculate(); });
    ASSERT_LT(need.shownNeed().value_or(0), 0);
    call(&app::ScreenControl::setBackBtnToMain);
    data::ProductInfo food;
    food.Calorie = 500;
    calculateFood(food);
    EXPECT_EQ(label("FoodEnergyBasis").text(),
              withNoBreakSpace("2.000 kkal gündəlik normanın 25 %-i"));
}

TEST_F(DailyShares, TheDishScreenSharesItsFourTotalsAndTheOwnNeed) {
    calculateOwnNeed();
    open(&app::ScreenControl::ShowMealCalc);
    auto& screen = present(object("MealScreen").component<MealNutritionalValueClcScnMngr>());
    auto dish = std::make_shared<data::MealInfo>();
    dish->Protein = 30;     // 50 g: 60 %
    dish->Fat = 35;         // 70 g: 50 %
    dish->Hydrocarbon = 52; // 260 g: 20 %
    dish->Calorie = 441.7f; // 2208.36 kcal: 20 %
    m_scene.runEvent([&] {
        screen.mealsContainer.AllMeals.emplace_back(dish, 250.0f);
        screen.Calculate();
    });
    EXPECT_EQ(label("MealProteinDayShare").text(), withNoBreakSpace("150 %"));
    EXPECT_EQ(label("MealFatDayShare").text(), withNoBreakSpace("125 %"));
    EXPECT_EQ(label("MealCarbohydrateDayShare").spokenText(),
              withNoBreakSpace("Karbohidrat: 130 q, gündəlik normanın 50 %-i"));
    EXPECT_EQ(label("MealEnergyBasis").text(),
              withNoBreakSpace("sizin 2.208 kkal ehtiyacınızın 50 %-i"));

    m_scene.runEvent([&] { screen.ClearAll(); });
    EXPECT_EQ(label("MealProteinDayShare").text(), withNoBreakSpace("0 %"));
    EXPECT_EQ(cells("MealProteinDayShareBar"), "eeeeeeeeeeeeeeeeeeee");
}

} // namespace
