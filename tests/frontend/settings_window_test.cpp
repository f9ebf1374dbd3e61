// The settings screen of the shipped main scene in the window, driven with Qt's own clicks at the
// controls' positions: the grabbed pixels show the header and the cards taking the chosen look.
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "main_scene_window.h"
#include "platform/key_value_store.h"
#include "ui/scene.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

class SettingsWindow : public frontend::test::MainSceneWindow {
protected:
    void SetUp() override { open(QSize(420, 860)); }

    // A failed ASSERT leaves this helper alone, not the calling test, which goes on to its next
    // line. The settling frames afterwards let animations end before pixels are read.
    void click(const std::string& name) {
        const auto point = main->view().centreOf(object(name));
        ASSERT_TRUE(point.has_value()) << name << " is not drawn";
        QTest::mouseClick(&main->window(), Qt::LeftButton, Qt::NoModifier, point->toPoint());
        settle();
    }
    // A pixel of the header left of its title.
    QColor headerPixel() {
        // Subtracting (120, -20) moves 120 pixels left and 20 down from the centre of the header.
        const auto centre = main->view().centreOf(object("Header"));
        EXPECT_TRUE(centre.has_value());
        return main->window().grabWindow().pixelColor(centre->toPoint() - QPoint(120, -20));
    }
    QColor cardPixel() {
        const auto centre = main->view().centreOf(object("ModeCard"));
        EXPECT_TRUE(centre.has_value());
        // 40 pixels below the centre of the card, and grabbed anew at each call, so a colour read
        // earlier does not change with the window.
        return main->window().grabWindow().pixelColor(centre->toPoint() + QPoint(0, 40));
    }
};

TEST_F(SettingsWindow, ASwatchAndTheSwitchRecolourTheWindowAndAreStored) {
    click("SettingsTile");
    ASSERT_TRUE(object("SettingsScreen").activeSelf());
    const QColor green = headerPixel();
    // Tints are compared by channel with a margin of 30, so the test holds for any clearly green
    // shade and not for one exact colour.
    EXPECT_GT(green.green(), green.red() + 30) << "theme 0 tints the header green";

    click("ThemeSwatch3");
    const QColor purple = headerPixel();
    EXPECT_GT(purple.red(), purple.green() + 30);
    EXPECT_GT(purple.blue(), purple.green() + 30) << "theme 3 tints it purple";
    EXPECT_TRUE(object("ThemeMark3").activeSelf());
    EXPECT_FALSE(object("ThemeMark0").activeSelf());
    // Read before the switch is clicked, as the day half of a pair: the same pixel must go from
    // above 200 to below 40.
    EXPECT_GT(cardPixel().lightness(), 200) << "a light card by day";

    click("DayNightToggle");
    EXPECT_TRUE(object("DayNightToggle").toggle()->isOn());
    EXPECT_LT(headerPixel().lightness(), 40) << "the night header is dark";
    EXPECT_LT(cardPixel().lightness(), 40) << "and so are the cards";

    click("PatternTile6");
    EXPECT_TRUE(object("PatternMark6").activeSelf());
    // A second store object on the same path, opened while the window still runs, so the choices
    // must have been written by now and not when the window closes.
    const platform::KeyValueStore stored(store);
    EXPECT_EQ(stored.getInt("SelectedTheme"), 3);
    EXPECT_EQ(stored.getInt("SelectedPattern"), 6);
    EXPECT_EQ(stored.getInt("isNightTheme"), 1);
}

} // namespace
