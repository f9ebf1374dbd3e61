/*
 * Tests how a controller builds and removes the activity rows and how a calculator on the same
 * object turns them into a result. The fixture wires both to a row template, a container and two
 * text labels, and the tests then drive them through scene events, switches and typed minutes. The
 * calculator's row list and the controller's flags outlive a removal, so one test can build,
 * remove and build again on the same objects.
 */
#include "activity_rows_fixture.h"
#include "app/screen_control.h"
#include "calculators/choise_object.h"
#include "calculators/energy_consumption_calculator.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace energy_test;

// The controller and the energy calculator on one object, a row template and the container the
// rows are cloned into; the controller's start-up is not run, only its row operations.
class EnergyRows : public ::testing::Test {
protected:
    EnergyRows() {
        writeActivityFile(folder_);
        world_.resources = platform::Resources(folder_.path());
        auto& row = addActivityRow(world_, world_.scene.templates(), "RowTemplate");
        row.addComponent<calculators::ChoiseObject>();
        result_.addElement<ui::TextLabel>();
        warning_.addElement<ui::TextLabel>();
        calculator_.CalorieText = result_.ref();
        calculator_.WarningText = warning_.ref();
        controller_.choiseObjTemplate = row.ref();
        controller_.choiseObjTemplateContainer = container_.ref();
    }

    void build() {
        world_.scene.runEvent([this] { controller_.unhideChoiseObj(); });
    }
    void teardown() {
        world_.scene.runEvent([this] { controller_.hideChoiseObj(); });
    }
    ui::SceneObject& row(std::size_t i) const { return *container_.child(i); }

    // Members are initialised in this order: world_ must exist before the objects these references
    // name, and manager_ before the components added to it. On destruction world_ goes before
    // folder_, whose path its resources were given.
    TemporaryFolder folder_;
    ui::test::TestWorld world_;
    ui::SceneObject& manager_ = world_.add("SceneManager");
    ui::SceneObject& result_ = world_.add("Result");
    ui::SceneObject& warning_ = world_.add("Warning");
    ui::SceneObject& container_ = world_.add("Rows");
    app::ScreenControl& controller_ = manager_.addComponent<app::ScreenControl>();
    calculators::EnergyConsumptionClcScnMngr& calculator_ =
        manager_.addComponent<calculators::EnergyConsumptionClcScnMngr>();
};

TEST_F(EnergyRows, BuildsTheTwentySixRowsOnceWithTheirListeners) {
    build();
    // The second build must change nothing; one that cloned the template again would leave 52
    // rows.
    build();
    ASSERT_EQ(container_.childCount(), 26u);
    EXPECT_EQ(calculator_.choiseobjects->size(), 26u);
    EXPECT_TRUE(controller_.energyRowsAdded);
    EXPECT_EQ(nameOf(row(0)).text(), "Fəaliyyət 1");
    EXPECT_EQ(nameOf(row(25)).text(), "Fəaliyyət 26");
    EXPECT_EQ(nameOf(row(0)).color(), (ui::Color{50, 50, 50, 255}));
    EXPECT_EQ(minutesLabelOf(row(0)).fontSize(), 20);
    EXPECT_EQ(result_.text()->text(), "0.00");
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(switchOf(row(i)).onValueChanged().listenerCount(), 2u) << "row " << i;
        EXPECT_EQ(minutesOf(row(i)).onValueChanged().listenerCount(), 2u) << "row " << i;
    }

    // Every keystroke checks the rows and recalculates.
    ASSERT_TRUE(ui::setToggle(*row(0).child(0), true));
    // With the switch on and no minutes typed, the warning asks for an amount and the hint turns
    // red, its alpha staying at 128.
    EXPECT_EQ(warning_.text()->text(), "Miqdarı daxil edin");
    EXPECT_EQ(hintOf(row(0)).color(), (ui::Color{255, 0, 0, 128}));
    ASSERT_TRUE(ui::typeText(*row(0).child(2)->child(1), "30"));
    EXPECT_EQ(result_.text()->text(), "150.00");
    EXPECT_EQ(warning_.text()->text(), "");
    EXPECT_EQ(hintOf(row(0)).color(), (ui::Color{50, 50, 50, 128}));
}

TEST_F(EnergyRows, LeavingKeepsTheStatesThatComingBackPutsBack) {
    build();
    ASSERT_TRUE(ui::setToggle(*row(0).child(0), true));
    ASSERT_TRUE(ui::typeText(*row(0).child(2)->child(1), "30"));
    // Row 3 gets minutes while its switch stays off, so the rebuild has to bring back the two
    // states independently.
    ASSERT_TRUE(ui::typeText(*row(3).child(2)->child(1), "45"));

    // While the energy screen is being shown, nothing is destroyed.
    controller_.isEnergyCalc = true;
    teardown();
    EXPECT_EQ(container_.childCount(), 26u);

    controller_.isEnergyCalc = false;
    teardown();
    EXPECT_EQ(container_.childCount(), 0u);
    EXPECT_TRUE(calculator_.choiseobjects->empty());
    EXPECT_FALSE(controller_.energyRowsAdded);
    // Emptied so that the 150.00 expected below has to come from a calculation made during the
    // rebuild, not from text left over.
    result_.text()->setText("");

    controller_.isNightTheme = true;
    build();
    ASSERT_EQ(container_.childCount(), 26u);
    EXPECT_TRUE(switchOf(row(0)).isOn());
    EXPECT_EQ(minutesOf(row(0)).text(), "30");
    EXPECT_FALSE(switchOf(row(3)).isOn());
    EXPECT_EQ(minutesOf(row(3)).text(), "45");
    EXPECT_EQ(minutesOf(row(5)).text(), "");
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(minutesLabelOf(row(i)).fontSize(), 34) << "row " << i;
        EXPECT_EQ(nameOf(row(i)).color(), (ui::Color{255, 255, 255, 255})) << "row " << i;
    }
    // Only row 0 counts: its 30 minutes give 150.00 as before, and the 45 minutes of row 3 add
    // nothing while its switch is off.
    EXPECT_EQ(result_.text()->text(), "150.00");
    EXPECT_EQ(calculator_.choiseobjects->size(), 26u);
}

} // namespace
