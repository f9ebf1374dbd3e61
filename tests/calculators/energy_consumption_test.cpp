/*
 * Checks the energy screen's calculator: which activity rows count, what the result, warning and
 * hints show, what is saved, and how the result scales to a body weight. EnergyWorld writes an
 * activity file, builds the rows and starts the calculator, which collects the rows and names them
 * from the file. Tests then set switches and minutes, run the row check where hints matter, and
 * calculate. Rows and activities are matched by position, so a row's index decides its rate.
 */
#include "activity_rows_fixture.h"
#include "calculators/energy_body_mass.h"
#include "calculators/energy_consumption_calculator.h"
#include "platform/number_format.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calculators::EnergyConsumptionClcScnMngr;
using namespace energy_test;

// The two hint colours share their alpha and differ in the other channels.
constexpr ui::Color normalHint{50, 50, 50, 128};
constexpr ui::Color redHint{255, 0, 0, 128};

// The calculator on its object, with its two labels, and rows under a container, all shown.
struct EnergyWorld {
    // Members are built in this order: `world` has to exist before the objects added to it, and
    // `manager` before the component placed on it.
    TemporaryFolder folder;
    ui::test::TestWorld world;
    ui::SceneObject& manager = world.add("SceneManager");
    ui::SceneObject& result = world.add("Result");
    ui::SceneObject& warning = world.add("Warning");
    ui::SceneObject& container = world.add("Rows");
    EnergyConsumptionClcScnMngr& calculator = manager.addComponent<EnergyConsumptionClcScnMngr>();
    std::vector<ui::SceneObject*> rows;

    // The file holds 26 activities whatever `rowCount` is. Both labels start as "previous", so a
    // test can tell a label that was cleared or written from one left alone.
    explicit EnergyWorld(int rowCount = 26) {
        writeActivityFile(folder);
        world.resources = platform::Resources(folder.path());
        result.addElement<ui::TextLabel>().setText("previous");
        warning.addElement<ui::TextLabel>().setText("previous");
        calculator.CalorieText = result.ref();
        calculator.WarningText = warning.ref();
        for (int i = 0; i < rowCount; ++i) {
            rows.push_back(&addActivityRow(world, container, "Row" + std::to_string(i)));
        }
        // This has to follow the file, the resources and the rows, because energyCalcStart reads
        // the file and takes in the rows that are shown at that moment.
        run([&] {
            calculator.createLists();
            calculator.energyCalcStart();
        });
    }
    void run(const std::function<void()>& action) { world.scene.runEvent(action); }
    void calculate() {
        run([&] { calculator.Calculate(); });
    }
    std::string shown() const { return result.text()->text(); }
    std::string message() const { return warning.text()->text(); }
};

// Rows that a case doesn't list stay as the fixture built them.
struct Row {
    int index;
    bool on;
    const char* minutes;
};

// `red` lists the indices of the rows whose hint must be red; all other rows must have the normal
// colour.
struct Case {
    const char* what;
    std::vector<Row> rows;
    const char* result;
    const char* message;
    std::vector<int> red;
};

// Rows 0, 1 and 2 spend 5, 2 and 1 kcal a minute. The row check runs before the calculation, as
// a switch or a field change runs them.
const std::vector<Case> cases = {
    {"nothing chosen leaves the message", {}, "0.00", "previous", {}},
    {"30 minutes at 5 kcal", {{0, true, "30"}}, "150.00", "", {}},
    {"1439 minutes in all", {{0, true, "1000"}, {1, true, "439"}}, "5878.00", "", {}},
    {"1440 minutes in all",
     {{0, true, "1000"}, {1, true, "440"}},
     "0.00",
     "There is 1440 minutes in 1 day!",
     {}},
    {"later rows add nothing once a day is full",
     {{0, true, "1000"}, {1, true, "440"}, {2, true, "5"}},
     "0.00",
     "There is 1440 minutes in 1 day!",
     {}},
    {"a switched-off row counts neither in the sum nor in the day",
     {{0, false, "1000"}, {1, true, "440"}, {2, true, "10"}},
     "890.00",
     "",
     {}},
    {"an earlier row without minutes, a later row with 30",
     {{0, true, ""}, {1, true, "30"}},
     "60.00",
     "",
     {0}},
    {"an earlier row with 30, a later row without minutes",
     {{0, true, "30"}, {1, true, ""}},
     "150.00",
     "Miqdarı daxil edin",
     {1}},
    {"minutes that do not read add nothing and are not marked",
     {{0, true, "."}, {1, true, "30"}},
     "60.00",
     "",
     {}},
    {"a decimal point in minutes", {{2, true, "1.5"}, {0, true, "0.5"}}, "4.00", "", {}},
};

// 1000 minutes at 5 kcal and 439 at 2 give 5878.00, while one minute more fills the day and the
// result falls to 0.00. The message follows the later rows: a readable row after one without
// minutes clears the warning, although the earlier hint stays red. A fresh world for each case
// keeps messages and colours from carrying over.
TEST(EnergyConsumptionCalculator, SumsTheSwitchedOnRowsWithinOneDay) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnergyWorld energy;
        for (const Row& r : c.rows) {
            auto& row = *energy.rows[static_cast<std::size_t>(r.index)];
            switchOf(row).setIsOnSilently(r.on);
            minutesOf(row).setTextSilently(r.minutes);
        }
        energy.run([&] { energy.calculator.SetInteractalbeChoiseObjects(); });
        energy.calculate();
        EXPECT_EQ(energy.shown(), c.result);
        EXPECT_EQ(energy.message(), c.message);
        for (std::size_t i = 0; i < energy.rows.size(); ++i) {
            const bool red = std::find(c.red.begin(), c.red.end(), int(i)) != c.red.end();
            EXPECT_EQ(hintOf(*energy.rows[i]).color(), red ? redHint : normalHint) << "row " << i;
        }
    }
}

// The row check resets the hint but not the message, and a calculation with no row switched on
// leaves the message as it was.
TEST(EnergyConsumptionCalculator, SwitchingARowOffAgainKeepsTheMissingMinutesMessage) {
    EnergyWorld energy;
    auto& row = *energy.rows[3];
    switchOf(row).setIsOnSilently(true);
    energy.run([&] { energy.calculator.SetInteractalbeChoiseObjects(); });
    EXPECT_EQ(hintOf(row).color(), redHint);
    switchOf(row).setIsOnSilently(false);
    energy.run([&] { energy.calculator.SetInteractalbeChoiseObjects(); });
    energy.calculate();
    EXPECT_EQ(hintOf(row).color(), normalHint);
    EXPECT_EQ(energy.message(), "Miqdarı daxil edin");
}

TEST(EnergyConsumptionCalculator, NamesTheRowsAfterTheFileAndSavesEveryRow) {
    EnergyWorld energy;
    EXPECT_EQ(nameOf(*energy.rows[0]).text(), "Fəaliyyət 1");
    EXPECT_EQ(nameOf(*energy.rows[25]).text(), "Fəaliyyət 26");
    EXPECT_FALSE(energy.calculator.hasChanged);

    // Row 7 has minutes but stays off, which shows that saving covers rows that take no part in
    // the sum.
    switchOf(*energy.rows[4]).setIsOnSilently(true);
    minutesOf(*energy.rows[4]).setTextSilently("12");
    minutesOf(*energy.rows[7]).setTextSilently("3");
    energy.calculate();
    EXPECT_TRUE(energy.calculator.hasChanged);
    std::vector<bool> toggles(26, false);
    toggles[4] = true;
    std::vector<std::string> minutes(26);
    minutes[4] = "12";
    minutes[7] = "3";
    EXPECT_EQ(energy.calculator.toggleValues, toggles);
    EXPECT_EQ(energy.calculator.minuteValues, minutes);
}

// The name is changed after the first start, so a second start that managed to load the file would
// overwrite "kept".
TEST(EnergyConsumptionCalculator, StopsWithoutHarmOnAMissingFileOrSlot) {
    EnergyWorld energy;
    nameOf(*energy.rows[0]).setText("kept");
    // A second start appends the shown rows again: the list is never emptied here.
    energy.world.resources = platform::Resources(energy.folder.path() / "nowhere");
    energy.run([&] { energy.calculator.energyCalcStart(); });
    EXPECT_EQ(energy.calculator.choiseobjects->size(), 52u);
    EXPECT_EQ(nameOf(*energy.rows[0]).text(), "kept");
    // The list holds indices 0 to 51, so these are the nearest ones outside it on either side.
    for (const int index : {-1, 52}) {
        energy.run([&] { energy.calculator.saveValues(index); });
    }
    EXPECT_FALSE(energy.calculator.hasChanged);
    // 52 rows but 26 saved slots: saving row 26 stops the calculation before it writes a result.
    energy.calculate();
    EXPECT_EQ(energy.shown(), "previous");
}

TEST(EnergyConsumptionCalculator, RowsBeyondTheFileAddNothing) {
    EnergyWorld energy;
    writeActivityFile(energy.folder, 2);
    // ClearList must come before the new start, or the rows would be listed twice. The start then
    // reads the shorter file.
    energy.run([&] {
        energy.calculator.ClearList();
        energy.calculator.energyCalcStart();
    });
    switchOf(*energy.rows[0]).setIsOnSilently(true);
    minutesOf(*energy.rows[0]).setTextSilently("1");
    // Row 5 has no activity among the two in the file. Had it kept its rate of 1, the result would
    // be 5 + 30 = 35.00.
    switchOf(*energy.rows[5]).setIsOnSilently(true);
    minutesOf(*energy.rows[5]).setTextSilently("30");
    energy.calculate();
    EXPECT_EQ(energy.shown(), "5.00");
    EXPECT_EQ(energy.message(), "");
}

// The plain result stands for 70 kg: 28 minutes at 5 kcal give 140, and 140 × 84 / 70 = 168.00.
TEST(EnergyConsumptionCalculator, ScalesTheResultToTheBodyScreensWeight) {
    EnergyWorld energy;
    auto& weight = energy.world.add("Weight");
    weight.addElement<ui::InputField>();
    auto& estimate = energy.world.add("Estimate");
    estimate.addElement<ui::TextLabel>();
    energy.calculator.BodyWeightInput = weight.ref();
    energy.calculator.WeightEstimateText = estimate.ref();
    switchOf(*energy.rows[0]).setIsOnSilently(true);
    minutesOf(*energy.rows[0]).setTextSilently("28");

    weight.input()->setTextSilently("84");
    energy.calculate();
    EXPECT_EQ(energy.shown(), "140.00");
    EXPECT_EQ(estimate.text()->text(), "Sizin çəkinizlə (84 kq): təxminən 168.00 kkal");
    // Without a weight the estimate is emptied, so that no figure for the earlier weight stays on
    // screen.
    weight.input()->setTextSilently("");
    energy.calculate();
    EXPECT_EQ(estimate.text()->text(), "");
}

// The locale sets the decimal comma in the output, while the weight is typed with a point: 100 ×
// 87.5 / 70 = 125,00.
TEST(EnergyBodyMass, EstimateLineNeedsAPositiveWeight) {
    const auto format = platform::NumberFormat::forLocale("az-AZ");
    ASSERT_TRUE(format);
    const auto& az = *format;
    EXPECT_EQ(calculators::referenceMassLine(az), "70 kq çəkisi üçün");
    EXPECT_EQ(calculators::weightEstimateLine(100, "87.5", az),
              "Sizin çəkinizlə (87,5 kq): təxminən 125,00 kkal");
    // Being a number is not enough: zero, negative and non-finite weights give an empty line, just
    // as text without a number does.
    for (const char* weight : {"", "kq", "0", "-70", "Infinity", "NaN"}) {
        SCOPED_TRACE(weight);
        EXPECT_EQ(calculators::weightEstimateLine(100, weight, az), "");
    }
}

} // namespace
