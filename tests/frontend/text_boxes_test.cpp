// The text box measure on a small scene of labels that fit and labels that do not, drawn in the
// real window offscreen.
#include "frontend/app_window.h"
#include "frontend/scene_view.h"
#include "frontend/text_boxes.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "test_application.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

using frontend::TextBoxFault;

TEST(TextBoxes, FindsTextOutOfItsBoxOverAnotherOrUnderTheScrollBar) {
    // The options count at the first call in the process; a later call returns the application as
    // it already is.
    frontend::test::application({.softwareRenderer = true});
    const auto store = std::filesystem::temp_directory_path() /
                       ("vitanor-text-boxes-test-" + std::to_string(::getpid()));
    // The test folder stands in for the app's resources, so "TextBoxes" is looked up among the
    // test's own scenes.
    launch::PlatformServices services(
        platform::NumberFormat::invariant(),
        std::filesystem::path(VITANOR_SOURCE_DIR) / "tests" / "frontend", store);
    ui::ComponentRegistry registry;
    frontend::AppWindow main(services, registry, QSize(420, 860));
    ASSERT_TRUE(main.app().open("TextBoxes"));
    main.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window()));

    // A set makes the comparison independent of the order in which faults are measured, and a
    // fault reported twice counts once.
    std::set<std::tuple<TextBoxFault, std::string, std::string>> found;
    for (const auto& f : frontend::measureTextBoxes(
             main.view(), {main.app().scene()->root().findDescendant("Root")})) {
        found.insert({f.fault, f.object, f.other});
    }
    // The comparison is exact: a label that fits but gets reported fails the test just as a missed
    // fault does. The third value is filled for an overlap, which names both texts, and "Left"
    // appears twice because it has two faults.
    const std::set<std::tuple<TextBoxFault, std::string, std::string>> expected{
        {TextBoxFault::LeavesBox, "TooWide", ""},
        {TextBoxFault::LeavesBox, "Left", ""},
        {TextBoxFault::Overlaps, "Left", "Right"},
        {TextBoxFault::UnderScrollBar, "Wide", ""},
    };
    EXPECT_EQ(found, expected);
    std::filesystem::remove(store);
}

} // namespace
