/*
 * Checks how the activity rows are cloned from a template, report to the calculator, are torn
 * down, and come back with the input they had. The fixture puts the controller and the calculator
 * on one object; the tests call the controller's row operations inside scene events, then switch
 * and type in the cloned rows and read the outcome from the result and warning labels. Tearing
 * down depends on the controller's energy screen flag, so a test sets that flag before it calls
 * teardown().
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
    // The template goes among the scene's templates and not into the container, so the container's
    // child count is the number of cloned rows alone.
    EnergyRows() {
        writeActivityFile(m_folder);
        m_world.resources = platform::Resources(m_folder.path());
        auto& row = addActivityRow(m_world, m_world.scene.templates(), "RowTemplate");
        row.addComponent<calculators::ChoiseObject>();
        m_result.addElement<ui::TextLabel>();
        m_warning.addElement<ui::TextLabel>();
        m_calculator.CalorieText = m_result.ref();
        m_calculator.WarningText = m_warning.ref();
        m_controller.choiseObjTemplate = row.ref();
        m_controller.choiseObjTemplateContainer = m_container.ref();
    }

    void build() {
        m_world.scene.runEvent([this] { m_controller.unhideChoiseObj(); });
    }
    void teardown() {
        m_world.scene.runEvent([this] { m_controller.hideChoiseObj(); });
    }
    // Looks the row up afresh on each call, since a teardown destroys the rows and a kept
    // reference would dangle. The index must be below the child count, which is why the tests
    // assert the count first.
    ui::SceneObject& row(std::size_t i) const { return *m_container.child(i); }

    // The order of these members matters: the references below are initialised from m_world and
    // m_manager, and the folder, declared first, is removed only after the world that reads from
    // it is gone.
    TemporaryFolder m_folder;
    ui::test::TestWorld m_world;
    ui::SceneObject& m_manager = m_world.add("SceneManager");
    ui::SceneObject& m_result = m_world.add("Result");
    ui::SceneObject& m_warning = m_world.add("Warning");
    ui::SceneObject& m_container = m_world.add("Rows");
    app::ScreenControl& m_controller = m_manager.addComponent<app::ScreenControl>();
    calculators::EnergyConsumptionClcScnMngr& m_calculator =
        m_manager.addComponent<calculators::EnergyConsumptionClcScnMngr>();
};

TEST_F(EnergyRows, BuildsTheTwentySixRowsOnceWithTheirListeners) {
    build();
    build();
    // The second build must add nothing: 26 rows and not 52.
    ASSERT_EQ(m_container.childCount(), 26u);
    EXPECT_EQ(m_calculator.choiseobjects->size(), 26u);
    EXPECT_TRUE(m_controller.energyRowsAdded);
    EXPECT_EQ(nameOf(row(0)).text(), "Fəaliyyət 1");
    EXPECT_EQ(nameOf(row(25)).text(), "Fəaliyyət 26");
    EXPECT_EQ(nameOf(row(0)).color(), (ui::Color{50, 50, 50, 255}));
    EXPECT_EQ(minutesLabelOf(row(0)).fontSize(), 20);
    EXPECT_EQ(m_result.text()->text(), "0.00");
    for (std::size_t i = 0; i < 26; ++i) {
        // Listeners added again by the second build would raise these counts above two.
        EXPECT_EQ(switchOf(row(i)).onValueChanged().listenerCount(), 2u) << "row " << i;
        EXPECT_EQ(minutesOf(row(i)).onValueChanged().listenerCount(), 2u) << "row " << i;
    }

    // Every keystroke checks the rows and recalculates.
    ASSERT_TRUE(ui::setToggle(*row(0).child(0), true));
    // A row that is on but has no minutes brings up the warning and a red hint; typing 30 clears
    // both and gives 150.00, which is 5 for each minute.
    EXPECT_EQ(m_warning.text()->text(), "Miqdarı daxil edin");
    EXPECT_EQ(hintOf(row(0)).color(), (ui::Color{255, 0, 0, 128}));
    ASSERT_TRUE(ui::typeText(*row(0).child(2)->child(1), "30"));
    EXPECT_EQ(m_result.text()->text(), "150.00");
    EXPECT_EQ(m_warning.text()->text(), "");
    EXPECT_EQ(hintOf(row(0)).color(), (ui::Color{50, 50, 50, 128}));
}

TEST_F(EnergyRows, LeavingKeepsTheStatesThatComingBackPutsBack) {
    build();
    ASSERT_TRUE(ui::setToggle(*row(0).child(0), true));
    ASSERT_TRUE(ui::typeText(*row(0).child(2)->child(1), "30"));
    // Row 3 gets minutes while its switch stays off, to show that text and switch state are kept
    // independently.
    ASSERT_TRUE(ui::typeText(*row(3).child(2)->child(1), "45"));

    // While the energy screen is being shown, nothing is destroyed.
    m_controller.isEnergyCalc = true;
    teardown();
    EXPECT_EQ(m_container.childCount(), 26u);

    m_controller.isEnergyCalc = false;
    teardown();
    EXPECT_EQ(m_container.childCount(), 0u);
    EXPECT_TRUE(m_calculator.choiseobjects->empty());
    EXPECT_FALSE(m_controller.energyRowsAdded);
    // Emptied so that the 150.00 expected below can come only from the rebuild's own
    // recalculation.
    m_result.text()->setText("");

    // Set before the build, so the new rows must take the night colours as they are made.
    m_controller.isNightTheme = true;
    build();
    ASSERT_EQ(m_container.childCount(), 26u);
    EXPECT_TRUE(switchOf(row(0)).isOn());
    EXPECT_EQ(minutesOf(row(0)).text(), "30");
    EXPECT_FALSE(switchOf(row(3)).isOn());
    EXPECT_EQ(minutesOf(row(3)).text(), "45");
    EXPECT_EQ(minutesOf(row(5)).text(), "");
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(minutesLabelOf(row(i)).fontSize(), 34) << "row " << i;
        EXPECT_EQ(nameOf(row(i)).color(), (ui::Color{255, 255, 255, 255})) << "row " << i;
    }
    EXPECT_EQ(m_result.text()->text(), "150.00");
    EXPECT_EQ(m_calculator.choiseobjects->size(), 26u);
}

} // namespace
