/*
 * Checks the daily calorie need at two levels: the equations and the sex lookup as plain
 * functions, then the calculator component on a small screen built in a test world. On the screen,
 * a level file is written first, activation loads it into the activity dropdown and calculates
 * once, and later calculations read the labels and dropdown indices afresh. The result is the
 * Harris–Benedict need times the chosen level. Where an input, option or level cannot be used, the
 * tests expect the earlier result to stay.
 */
#include "calculators/daily_calorie_needs.h"
#include "calculators/daily_calorie_needs_calculator.h"
#include "calculators/daily_calorie_needs_comparison.h"
#include "platform/numbers.h"
#include "test_world.h"
#include "ui/dropdown.h"
#include "ui/text_label.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using calculators::Sex;

// Ages are in years, weights in kilograms and heights in centimetres. The last two fields hold the
// expected need, before any activity level, as two-decimal text.
struct Equation {
    Sex sex;
    float age;
    float weight;
    float height;
    const char* harrisBenedict;
    const char* mifflinStJeor;
};

// Worked by hand: Harris–Benedict 66.5 + 13.8 W + 5 H − 6.8 A (men) and 655.1 + 9.6 W + 1.9 H − 4.7
// A (women); Mifflin–St Jeor 10 W + 6.25 H − 5 A + 5 (men) or − 161 (women).
constexpr Equation equations[] = {
    {Sex::Male, 10, 10, 10, "186.50", "117.50"},
    // 723.1 is no float: the single-precision sum lands just below it and shows as 723.10.
    {Sex::Female, 10, 10, 10, "723.10", "-48.50"},
    {Sex::Male, 0, 0, 0, "66.50", "5.00"},
    {Sex::Female, 0, 0, 0, "655.10", "-161.00"},
    {Sex::Male, 30, 80, 180, "1866.50", "1780.00"},
    {Sex::Female, 30, 60, 165, "1403.60", "1320.25"},
    {Sex::Male, -10, -10, -10, "-53.50", "-107.50"},
    // A large age outweighs the rest: the need is negative.
    {Sex::Male, 500, 70, 170, "-1517.50", "-732.50"},
};

// Zero and negative inputs are not rejected: with all three at zero just the constants remain,
// 66.50 and 5.00 for a man.
TEST(DailyCalorieNeeds, BasalNeedByBothEquations) {
    const auto invariant = platform::NumberFormat::invariant();
    for (const Equation& e : equations) {
        SCOPED_TRACE(std::string(e.sex == Sex::Male ? "man " : "woman ") + std::to_string(e.age) +
                     " y, " + std::to_string(e.weight) + " kg, " + std::to_string(e.height) +
                     " cm");
        EXPECT_EQ(
            platform::formatFixed2(
                calculators::harrisBenedictBasalNeed(e.sex, e.age, e.weight, e.height), invariant),
            e.harrisBenedict);
        EXPECT_EQ(
            platform::formatFixed2(
                calculators::mifflinStJeorBasalNeed(e.sex, e.age, e.weight, e.height), invariant),
            e.mifflinStJeor);
    }
}

// The match is exact as to case, trailing space and the dotless "ı". Any other text gives an empty
// result rather than a default sex.
TEST(DailyCalorieNeeds, OnlyTheTwoExactSexTextsNameASex) {
    EXPECT_EQ(calculators::sexOfOption("Kişi"), Sex::Male);
    EXPECT_EQ(calculators::sexOfOption("Qadın"), Sex::Female);
    for (const char* other : {"kişi", "Kişi ", "Qadin", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(calculators::sexOfOption(other));
    }
}

// The calculator's screen in a test world: three inputs, the two dropdowns and the result label,
// with the activity-level file written to a folder of its own.
class CalculatorScreen : public ::testing::Test {
protected:
    // Stands in the result label before any calculation, so finding it later proves that nothing
    // was written.
    static constexpr const char* layoutResult = "—";
    static constexpr const char* layoutCaption = "Fəallıq səviyyəsi";

    // The process id in the folder name keeps test processes running at the same time apart.
    CalculatorScreen()
        : folder(std::filesystem::temp_directory_path() /
                 ("vitanor-calorie-test-" + std::to_string(getpid()))) {
        // Clears what an earlier run with the same process id may have left. A leftover level file
        // would break the test that needs loading to fail.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "XMLFiles" / "Calculators");
        world.resources = platform::Resources(folder);

        for (auto* input : {&age, &weight, &height, &result}) {
            input->addElement<ui::TextLabel>();
        }
        result.text()->setText(layoutResult);
        // The third option names neither sex, so index 2 is a valid choice for which sexOfOption
        // finds nothing.
        for (const char* option : {"Kişi", "Qadın", "Başqa"}) {
            gender.addElement<ui::Dropdown>().addOption(option);
        }
        // The dropdown starts with one layout option, and the refresh brings its text into the
        // caption. Tests can then tell whether loading replaced the options and whether the
        // caption stayed.
        auto& levels = activity.addElement<ui::Dropdown>();
        levels.addOption(layoutCaption);
        levels.refreshShownValue();

        calculator.AgeInput = age.ref();
        calculator.WeightInput = weight.ref();
        calculator.HeightInput = height.ref();
        calculator.GenderDropDown = gender.ref();
        calculator.ActivityDropDown = activity.ref();
        calculator.OverallCalorieText = result.ref();
    }

    ~CalculatorScreen() override { std::filesystem::remove_all(folder); }

    // Call this before activate, which reads the file. Levels are numbered from 1 in their names
    // but chosen by index from 0. The stream is a temporary, so the file is flushed and closed
    // when the statement ends.
    void writeLevels(std::initializer_list<const char*> values) {
        std::string items;
        int number = 0;
        for (const char* value : values) {
            items += "<Activity Name=\"Səviyyə " + std::to_string(++number) + "\"><Value>" + value +
                     "</Value></Activity>";
        }
        std::ofstream(folder / "XMLFiles" / "Calculators" / "DailyCalorieNeeds.xml")
            << "<ActivityCollection><Activities>" << items << "</Activities></ActivityCollection>";
    }

    void typeInputs(const char* years, const char* kg, const char* cm) {
        age.text()->setText(years);
        weight.text()->setText(kg);
        height.text()->setText(cm);
    }

    // The indices are not checked against the options, which lets tests choose a level that does
    // not exist.
    void choose(std::int32_t sex, std::int32_t level) {
        gender.dropdown()->setValueSilently(sex);
        activity.dropdown()->setValueSilently(level);
    }

    void activate() { world.scene.startShownComponents(); }

    void calculate() {
        world.scene.runEvent([&] { calculator.Calculate(); });
    }

    std::string shown() const { return result.text()->text(); }

    // Declaration order matters: `world` must be built before the references below, whose
    // initializers add objects to it.
    std::filesystem::path folder;
    ui::test::TestWorld world;
    ui::SceneObject& age = world.add("Age");
    ui::SceneObject& weight = world.add("Weight");
    ui::SceneObject& height = world.add("Height");
    ui::SceneObject& gender = world.add("Gender");
    ui::SceneObject& activity = world.add("Activity");
    ui::SceneObject& result = world.add("Result");
    calculators::DailyCalorieNeedsClcScnMngr& calculator =
        world.add("Calculator").addComponent<calculators::DailyCalorieNeedsClcScnMngr>();
};

// Inputs and choices are set before activation because activation itself calculates. Index 1 is
// chosen while the dropdown still has a single option, and it must survive the reload to pick the
// second level: 186.5 × 1 = 186.50.
TEST_F(CalculatorScreen, FirstActivationListsTheLevelsLeavesIndexAndCaptionAndCalculates) {
    writeLevels({"1.5", "1"});
    typeInputs("10", "10", "10");
    choose(0, 1);
    activate();

    const ui::Dropdown& levels = *activity.dropdown();
    EXPECT_EQ(levels.options(), (std::vector<std::string>{"Səviyyə 1", "Səviyyə 2"}));
    EXPECT_EQ(levels.value(), 1);
    EXPECT_EQ(levels.caption(), layoutCaption);
    EXPECT_EQ(shown(), "186.50");
}

// Inputs are kept as text because reading them is part of the test; `sex` and `level` are dropdown
// indices.
struct Calculation {
    const char* age;
    const char* weight;
    const char* height;
    std::int32_t sex;
    std::int32_t level;
    const char* shown;
};

// Levels 1.5, 1 and 2; sex options "Kişi", "Qadın" and "Başqa".
constexpr Calculation calculations[] = {
    {"10", "10", "10", 0, 0, "279.75"},
    {"10", "10", "10", 1, 1, "723.10"},
    {"0", "0", "0", 0, 1, "66.50"},
    {"0", "0", "0", 1, 1, "655.10"},
    {"-10", "-10", "-10", 0, 1, "-53.50"},
    {"500", "70", "170", 0, 2, "-3035.00"},
    {" 30 ", "8e1", "180.0", 0, 2, "3733.00"},
    {"10", "10", "10", 2, 0, "0.00"},
};

// A man of 10 years, 10 kg and 10 cm needs 186.5, times 1.5 gives 279.75. Spaces around a number
// and exponents are read: " 30 " and "8e1" give 1866.5 × 2 = 3733.00. The option that names no sex
// shows 0.00 instead of keeping the previous result.
TEST_F(CalculatorScreen, ShowsTheBasalNeedTimesTheLevel) {
    writeLevels({"1.5", "1", "2"});
    activate();
    for (const Calculation& c : calculations) {
        SCOPED_TRACE(std::string(c.age) + " y, " + c.weight + " kg, " + c.height + " cm, sex " +
                     std::to_string(c.sex) + ", level " + std::to_string(c.level));
        typeInputs(c.age, c.weight, c.height);
        choose(c.sex, c.level);
        calculate();
        EXPECT_EQ(shown(), c.shown);
    }
}

// The way back to the first choice must give 279.75 again; a level applied to an earlier result
// instead of the basal need would drift. For the woman, 723.1 × 1.5 = 1084.65.
TEST_F(CalculatorScreen, ChangingOnlySexOrLevelChangesTheResultAndNothingIsRemembered) {
    writeLevels({"1.5", "1"});
    typeInputs("10", "10", "10");
    activate();
    calculate();
    EXPECT_EQ(shown(), "279.75");
    choose(1, 0);
    calculate();
    EXPECT_EQ(shown(), "1084.65");
    choose(1, 1);
    calculate();
    EXPECT_EQ(shown(), "723.10");
    choose(0, 0);
    calculate();
    EXPECT_EQ(shown(), "279.75");
}

TEST_F(CalculatorScreen, EmptyInputsAtFirstActivationKeepTheLayoutText) {
    writeLevels({"1.5"});
    activate();
    EXPECT_EQ(shown(), layoutResult);
}

// A valid calculation comes first, so that a kept result can be told from the layout text. "1e40"
// is well formed but beyond the range of a float, and counts as no number.
TEST_F(CalculatorScreen, AnInputThatIsNoNumberKeepsTheResult) {
    writeLevels({"1.5"});
    activate();
    typeInputs("10", "10", "10");
    calculate();
    // Deduction turns the literals into `const char*`, so the tuples share one type and can form
    // one list.
    for (const auto& [years, kg, cm] :
         {std::tuple{"", "10", "10"}, std::tuple{"10", "abc", "10"}, std::tuple{"10", "10", "1e40"},
          std::tuple{"10", "70,5", "x"}}) {
        SCOPED_TRACE(std::string(years) + " / " + kg + " / " + cm);
        typeInputs(years, kg, cm);
        calculate();
        EXPECT_EQ(shown(), "279.75");
    }
}

TEST_F(CalculatorScreen, NoSexOptionOrNoLevelAtTheIndexKeepsTheResult) {
    writeLevels({"1.5"});
    typeInputs("10", "10", "10");
    activate();
    EXPECT_EQ(shown(), "279.75");

    // New inputs make a wrongly made calculation visible: 20, 20 and 20 would give 306.5 × 1.5 =
    // 459.75. The file holds one level, so index 1 has none.
    typeInputs("20", "20", "20");
    choose(0, 1);
    calculate();
    EXPECT_EQ(shown(), "279.75");

    choose(0, 0);
    gender.dropdown()->clearOptions();
    calculate();
    EXPECT_EQ(shown(), "279.75");
}

// Unlike a missing file, an empty list does load: it removes the layout option and leaves no level
// to multiply by.
TEST_F(CalculatorScreen, AnEmptyLevelListCalculatesNothing) {
    writeLevels({});
    typeInputs("10", "10", "10");
    activate();
    EXPECT_TRUE(activity.dropdown()->options().empty());
    EXPECT_EQ(shown(), layoutResult);
}

// writeLevels is not called, so there is no file to load. The layout option still sits at index 0,
// so it is the unset dailyCalorieNeedsCalc, not a missing option, that marks this state.
TEST_F(CalculatorScreen, AFileThatDoesNotLoadLeavesTheLayoutOptionsAndCalculatesNever) {
    typeInputs("10", "10", "10");
    activate();
    EXPECT_EQ(activity.dropdown()->options(), std::vector<std::string>{layoutCaption});
    EXPECT_FALSE(calculator.dailyCalorieNeedsCalc);
    calculate();
    EXPECT_EQ(shown(), layoutResult);
}

// Both components work from the same man and level: Mifflin–St Jeor gives 1780 × 1.5 = 2670.00,
// Harris–Benedict 1866.5 × 1.5 = 2799.75.
TEST_F(CalculatorScreen, TheComparisonUsesTheSameInputsAndLeavesTheResultAlone) {
    writeLevels({"1.5", "1"});
    auto& estimate = world.add("Estimate");
    estimate.addElement<ui::TextLabel>().setText(layoutResult);
    auto& comparison = estimate.addComponent<calculators::MifflinStJeorEstimate>();
    comparison.Calculator = calculator.object().ref();
    comparison.EstimateText = estimate.ref();
    typeInputs("30", "80", "180");
    activate();
    world.scene.runEvent([&] { comparison.Calculate(); });
    EXPECT_EQ(estimate.text()->text(), "2670.00");
    EXPECT_EQ(shown(), "2799.75");

    // With no sex named the comparison keeps its text, whereas the main calculator would show
    // 0.00.
    choose(2, 0);
    world.scene.runEvent([&] { comparison.Calculate(); });
    EXPECT_EQ(estimate.text()->text(), "2670.00");
}

} // namespace
