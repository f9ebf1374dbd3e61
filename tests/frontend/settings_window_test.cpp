// The settings screen of the shipped main scene in the window, driven with Qt's own clicks at the
// controls' positions: the grabbed pixels show the header and the cards taking the chosen look.
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "frontend/app_window.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "platform/key_value_store.h"
#include "test_application.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Fixture that opens the shipped Main scene in a 420 x 860 window for each test. The registry is
// filled before the scene is opened, so the component types are known by the time Main loads.
class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        frontend::test::application();
        // The process id keeps the stores of test programs running side by side apart. Tests of
        // one process share the path, so TearDown has to delete it.
        store = std::filesystem::temp_directory_path() /
                ("vitanor-settings-window-" + std::to_string(::getpid()));
        services = std::make_unique<launch::PlatformServices>(platform::NumberFormat::invariant(),
                                                              VITANOR_RESOURCE_DIR, store);
        app::registerComponents(registry);
        calculators::registerComponents(registry);
        articles::registerComponents(registry);
        main = std::make_unique<frontend::AppWindow>(*services, registry, QSize(420, 860));
        ASSERT_TRUE(main->app().open("Main"));
        main->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
        settle();
    }
    // The window goes before its file, so nothing of it is still running when the store is
    // deleted. A store that was not written is no error: remove then returns false.
    void TearDown() override {
        main.reset();
        std::filesystem::remove(store);
    }

    ui::SceneObject& object(const std::string& name) {
        ui::SceneObject* found = main->app().scene()->root().findDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Frames past the screens' opening animation.
    void settle() {
        // Half a second of the scene's clock (30 x 1/60), stepped by hand without real waiting.
        for (int i = 0; i < 30; ++i) {
            main->view().runFrame(1.0 / 60);
        }
    }
    // A control that is not drawn fails the test here, and no click is sent. The ASSERT leaves
    // only this helper; the calling test goes on.
    void click(const std::string& name) {
        const auto point = main->view().centreOf(object(name));
        ASSERT_TRUE(point.has_value()) << name << " is not drawn";
        QTest::mouseClick(&main->window(), Qt::LeftButton, Qt::NoModifier, point->toPoint());
        settle();
    }
    // A pixel of the header left of its title.
    QColor headerPixel() {
        const auto centre = main->view().centreOf(object("Header"));
        EXPECT_TRUE(centre.has_value());
        // Subtracting (120, -20) goes 120 left and 20 down: a centre at (210, 40) would be read at
        // (90, 60).
        return main->window().grabWindow().pixelColor(centre->toPoint() - QPoint(120, -20));
    }
    QColor cardPixel() {
        const auto centre = main->view().centreOf(object("ModeCard"));
        EXPECT_TRUE(centre.has_value());
        return main->window().grabWindow().pixelColor(centre->toPoint() + QPoint(0, 40));
    }

    std::filesystem::path store;
    std::unique_ptr<launch::PlatformServices> services;
    ui::ComponentRegistry registry;
    std::unique_ptr<frontend::AppWindow> main;
};

TEST_F(SettingsWindow, ASwatchAndTheSwitchRecolourTheWindowAndAreStored) {
    click("SettingsTile");
    ASSERT_TRUE(object("SettingsScreen").activeSelf());
    const QColor green = headerPixel();
    // The margin of 30 between the channels rejects a grey or white header, whose channels are
    // about equal.
    EXPECT_GT(green.green(), green.red() + 30) << "theme 0 tints the header green";

    click("ThemeSwatch3");
    const QColor purple = headerPixel();
    EXPECT_GT(purple.red(), purple.green() + 30);
    EXPECT_GT(purple.blue(), purple.green() + 30) << "theme 3 tints it purple";
    EXPECT_TRUE(object("ThemeMark3").activeSelf());
    EXPECT_FALSE(object("ThemeMark0").activeSelf());
    // QColor's lightness runs from 0 to 255, so above 200 is near white and below 40 near black.
    EXPECT_GT(cardPixel().lightness(), 200) << "a light card by day";

    click("DayNightToggle");
    EXPECT_TRUE(object("DayNightToggle").toggle()->isOn());
    EXPECT_LT(headerPixel().lightness(), 40) << "the night header is dark";
    EXPECT_LT(cardPixel().lightness(), 40) << "and so are the cards";

    click("PatternTile6");
    EXPECT_TRUE(object("PatternMark6").activeSelf());
    // A second store opened on the same file sees only what was really written, not what the
    // running app holds in memory.
    const platform::KeyValueStore stored(store);
    EXPECT_EQ(stored.getInt("SelectedTheme"), 3);
    EXPECT_EQ(stored.getInt("SelectedPattern"), 6);
    EXPECT_EQ(stored.getInt("isNightTheme"), 1);
}

} // namespace
