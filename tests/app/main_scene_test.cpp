// The shipped main scene: launch, navigation, settings.
#include "app/scene_openers.h"
#include "main_scene.h"
#include "platform/system_bars.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using app_test::MainScene;

TEST_F(MainScene, AsksForGreenSystemBarsAtStart) {
    std::vector<std::string> requests;
    for (const auto& request : m_bars.requests()) {
        requests.push_back(platform::describe(request));
    }
    EXPECT_EQ(requests, (std::vector<std::string>{
                            "leaveFullScreen", "showStatusBar", "setNavigationBarColor 0xFF29C564",
                            "setStatusBarColor 0xFF29C564", "showNavigationBar"}));
}

TEST_F(MainScene, LaunchStateAndArticleDocument) {
    auto& control = controller();
    EXPECT_TRUE(control.currentScreen.empty());
    EXPECT_FALSE(control.isEnergyCalc);
    EXPECT_TRUE(control.settingsLoaded);
    const auto articles = control.artXD.select_nodes("Articles/Article");
    EXPECT_EQ(articles.size(), 17u);
    // First launch: the day look of theme 0, and nothing written to the store.
    EXPECT_EQ(object("BGColor").image()->color(), (ui::Color{255, 255, 255, 255}));
    EXPECT_EQ(object("BGGradientObj").image()->picture().name, "gradient_day_0");
    EXPECT_EQ(object("BGGradientWhiteObj").image()->color(), (ui::Color{255, 255, 255, 240}));
    const auto& pattern = *object("BgPattern").image();
    EXPECT_EQ(pattern.picture().name, "pattern_0");
    EXPECT_EQ(pattern.drawMode(), ui::DrawMode::Stretched);
    EXPECT_EQ(pattern.color(), (ui::Color{72, 72, 72, 35}));
    EXPECT_EQ(imagesNotInTheme(0), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(m_storeFile));
}

TEST_F(MainScene, EnergyScreenFlagFollowsTheWayBack) {
    auto& control = controller();
    click("EnergyTile");
    EXPECT_TRUE(control.isEnergyCalc);
    // The header's back button clears the flag...
    click("BackButton");
    EXPECT_FALSE(control.isEnergyCalc);
    EXPECT_EQ(control.currentScreen, ui::Ref(object("MainMenu")));
    // ...while backButton leaves it set.
    click("EnergyTile");
    call(&app::ScreenControl::backButton);
    EXPECT_TRUE(control.isEnergyCalc);
    EXPECT_FALSE(object("BackButton").activeSelf());
    // Any other screen clears it again.
    click("FoodTile");
    EXPECT_FALSE(control.isEnergyCalc);
}

TEST_F(MainScene, BackButtonKeepsOneHandlerPerScreen) {
    click("BodyTile");
    call(&app::ScreenControl::ShowBodyCalc);
    call(&app::ScreenControl::ShowMealCalc);
    EXPECT_EQ(object("BackButton").button()->onClick().listenerCount(), 1u);
    // The body panel stays shown under the meal screen; going back hides only the current one.
    click("BackButton");
    EXPECT_TRUE(object("MainMenu").activeSelf());
    EXPECT_FALSE(object("MealScreen").activeSelf());
    EXPECT_TRUE(object("BodyScreen").activeSelf());
}

TEST_F(MainScene, RepeatedBodyScreenRunsEachDelayedCalculation) {
    click("BodyTile");
    ASSERT_TRUE(ui::typeText(object("HeightField"), "200"));
    ASSERT_TRUE(ui::typeText(object("WeightField"), "100"));
    m_scene.advance(0.3);
    auto& index = *object("BodyMassIndexLabel").text();
    index.setText("");
    // Two shows within 0.19 s start two routines; neither cancels the other.
    call(&app::ScreenControl::ShowBodyCalc);
    m_scene.advance(0.1);
    call(&app::ScreenControl::ShowBodyCalc);
    EXPECT_EQ(m_scene.waitingRoutines(), 2u);
    m_scene.advance(0.1);
    EXPECT_EQ(index.text(), "25.00");
    index.setText("");
    m_scene.advance(0.1);
    EXPECT_EQ(index.text(), "25.00");
    EXPECT_EQ(m_scene.waitingRoutines(), 0u);
}

TEST_F(MainScene, OpeningAnUnknownSceneKeepsTheCurrentOne) {
    auto& holder = m_scene.createObject("Opener", m_scene.root());
    auto& component = holder.addComponent<app::BackMenuButton>();
    m_scene.runEvent([&] { component.OpenScene("Nowhere"); });
    EXPECT_EQ(m_host.requests, (std::vector<std::string>{"Nowhere"}));
    EXPECT_TRUE(object("MainMenu").activeSelf());
}

TEST_F(MainScene, AThemeIsStoredFromTheSettingsScreenAndAppliedEverywhere) {
    click("SettingsTile");
    click("ThemeSwatch3");
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 3);
    EXPECT_EQ(imagesNotInTheme(3), std::vector<std::string>{});
    EXPECT_EQ(object("HeaderBand").image()->color(), (ui::Color{156, 39, 176, 120}));

    // From another screen the colours change and the store stays.
    click("BackButton");
    click("BodyTile");
    m_scene.runEvent([&] { controller().changeTheme(5); });
    EXPECT_EQ(imagesNotInTheme(5), std::vector<std::string>{});
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 3);
}

TEST_F(MainScene, PatternsByDay) {
    click("SettingsTile");
    click("PatternTile4");
    const auto& pattern = *object("BgPattern").image();
    EXPECT_EQ(pattern.picture().name, "pattern_4");
    EXPECT_EQ(pattern.drawMode(), ui::DrawMode::Tiled);
    // Pattern 8 changes the colour only, and is what gets stored.
    m_scene.runEvent([&] { controller().changePattern(8); });
    EXPECT_EQ(pattern.picture().name, "pattern_4");
    EXPECT_EQ(pattern.drawMode(), ui::DrawMode::Tiled);
    EXPECT_EQ(m_store.getInt("SelectedPattern"), 8);
    click("PatternTile0");
    EXPECT_EQ(pattern.picture().name, "pattern_0");
    EXPECT_EQ(pattern.drawMode(), ui::DrawMode::Stretched);
    EXPECT_EQ(pattern.color(), (ui::Color{72, 72, 72, 35}));
}

TEST_F(MainScene, ASaveThatFailsSaysSoAndKeepsTheOldFile) {
    click("SettingsTile");
    click("ThemeSwatch2");
    const std::string before = storedBytes();
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(object("SettingsNotSaved").activeSelf());

    // A file size limit below the file's size makes every write fail part-way.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{8, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    click("ThemeSwatch6");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(object("SettingsNotSaved").activeSelf());
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 2);
    // The choice is applied all the same, and the next stored one clears the note.
    EXPECT_EQ(object("BGGradientObj").image()->picture().name, "gradient_day_6");
    click("ThemeSwatch7");
    EXPECT_FALSE(object("SettingsNotSaved").activeSelf());
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 7);
}

// Another instance open on the same file stores its own choices meanwhile; a choice made here
// must not write back the stale copies of the others that this instance read at its start.
TEST_F(MainScene, AChoiceKeepsWhatAnotherInstanceStoredSince) {
    click("SettingsTile");
    platform::KeyValueStore other(m_storeFile);
    ASSERT_TRUE(other.setInt("SelectedPattern", 5));
    click("ThemeSwatch3");
    EXPECT_EQ(platform::KeyValueStore(m_storeFile).getInt("SelectedPattern"), 5);
    EXPECT_EQ(platform::KeyValueStore(m_storeFile).getInt("SelectedTheme"), 3);

    // Night mode reapplies theme and pattern, yet stores only the night flag.
    ASSERT_TRUE(other.setInt("SelectedTheme", 6));
    click("DayNightToggle");
    const platform::KeyValueStore reopened(m_storeFile);
    EXPECT_EQ(reopened.getInt("isNightTheme"), 1);
    EXPECT_EQ(reopened.getInt("SelectedTheme"), 6);
    EXPECT_EQ(reopened.getInt("SelectedPattern"), 5);

    // A setting changed here again overwrites the other instance's.
    click("PatternTile2");
    EXPECT_EQ(platform::KeyValueStore(m_storeFile).getInt("SelectedPattern"), 2);
    EXPECT_EQ(platform::KeyValueStore(m_storeFile).getInt("SelectedTheme"), 6);
}

// The main scene started on a settings file that is not one.
class MainSceneOnDamagedStore : public MainScene {
protected:
    MainSceneOnDamagedStore() : MainScene(damaged) {}
    void SetUp() override {}
    static constexpr const char* damaged = "SelectedTheme=3\nisNightTheme=1\n";
};

TEST_F(MainSceneOnDamagedStore, StartsWithTheDefaultsAndKeepsTheFileAside) {
    // The store has read the file in the fixture; the launch reports nothing more.
    ::testing::internal::CaptureStderr();
    launch();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(controller().isNightTheme);
    EXPECT_EQ(controller().SelectedTheme, 0);
    EXPECT_EQ(object("BGGradientObj").image()->picture().name, "gradient_day_0");
    EXPECT_TRUE(object("MainMenu").activeSelf());
    std::ifstream aside(corruptFile(), std::ios::binary);
    std::ostringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), damaged);
    // The first choice stored makes a sound file again.
    click("SettingsTile");
    click("ThemeSwatch1");
    EXPECT_EQ(platform::KeyValueStore(m_storeFile).getInt("SelectedTheme"), 1);
}

// The main scene started on a store that an earlier run wrote from the settings screen.
class MainSceneWithSettings : public MainScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.setInt("isNightTheme", 1));
        ASSERT_TRUE(m_store.setInt("SelectedTheme", 3));
        ASSERT_TRUE(m_store.setInt("SelectedPattern", 8));
        launch();
    }
};

TEST_F(MainSceneWithSettings, StoredSettingsAreRestoredAtLaunch) {
    auto& control = controller();
    EXPECT_TRUE(control.isNightTheme);
    EXPECT_EQ(control.SelectedTheme, 3);
    EXPECT_TRUE(object("DayNightToggle").toggle()->isOn());
    // Every applier shown at launch has the night look, light text on dark cards.
    EXPECT_EQ(imagesNotInTheme(3), std::vector<std::string>{});
    EXPECT_EQ(object("Greeting").text()->color(), (ui::Color{255, 255, 255, 255}));
    EXPECT_EQ(object("BodyTileLabel").text()->color(), (ui::Color{255, 255, 255, 255}));
    EXPECT_EQ(object("BGColor").image()->color(), (ui::Color{47, 54, 64, 255}));
    EXPECT_EQ(object("BGGradientObj").image()->picture().name, "gradient_night_3");
    EXPECT_EQ(object("BGGradientWhiteObj").image()->color(), (ui::Color{50, 50, 50, 240}));
    // Pattern 8 has no picture: only the pattern's colour follows the night mode.
    const auto& pattern = *object("BgPattern").image();
    EXPECT_EQ(pattern.color(), (ui::Color{255, 255, 255, 35}));
    EXPECT_EQ(pattern.picture().name, "pattern_0");
}

TEST_F(MainSceneWithSettings, TheBodyScreenHasTheNightLookFromLaunch) {
    // Its appliers start before the controller, so the launch's theme events reach them.
    EXPECT_EQ(object("CalorieNeedsCard").image()->color(), (ui::Color{47, 54, 64, 235}));
    EXPECT_EQ(object("CalorieNeedsHeading").text()->color(), (ui::Color{255, 255, 255, 255}));
    EXPECT_EQ(object("CalorieCalculateButton").image()->color(), (ui::Color{31, 7, 35, 255}));
    EXPECT_EQ(object("CalorieCalculateLabel").text()->color(), (ui::Color{255, 255, 255, 255}));
}

TEST_F(MainSceneWithSettings, SettingsAreStoredOnlyFromTheSettingsScreen) {
    auto& control = controller();
    m_scene.runEvent([&] { control.changeTheme(5); });
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 3);
    click("SettingsTile");
    m_scene.runEvent([&] { control.changeTheme(5); });
    m_scene.runEvent([&] { control.changePattern(0); });
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 5);
    EXPECT_EQ(m_store.getInt("SelectedPattern"), 0);
    EXPECT_EQ(m_store.getInt("isNightTheme"), 1);
    // Pattern 0 at night is no picture at all, fully transparent.
    EXPECT_TRUE(object("BgPattern").image()->picture().empty());
    EXPECT_EQ(object("BgPattern").image()->color(), (ui::Color{72, 72, 72, 0}));
}

TEST_F(MainSceneWithSettings, AChoiceThatCannotBeSavedIsReported) {
    auto& control = controller();
    click("SettingsTile");
    EXPECT_TRUE(control.lastSettingsSave);
    // Something the store must not replace now stands where the file was.
    std::filesystem::remove(m_storeFile);
    std::filesystem::create_directory(m_storeFile);
    m_scene.runEvent([&] { control.changeTheme(5); });
    ASSERT_FALSE(control.lastSettingsSave);
    EXPECT_EQ(control.lastSettingsSave.error().file, m_storeFile.string());
    EXPECT_NE(control.lastSettingsSave.error().message.find("could not be saved"),
              std::string::npos);
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 3);
}

// A theme number that no gradient list holds, as a store written by a future version might have.
class MainSceneWithUnknownTheme : public MainScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.setInt("SelectedTheme", 42));
        launch();
    }
};

TEST_F(MainSceneWithUnknownTheme, StartsOnTheMainMenuAllTheSame) {
    EXPECT_EQ(object("Title").text()->text(), "Vitanor");
    EXPECT_FALSE(object("BodyScreen").activeSelf());
    EXPECT_FALSE(object("SideMenu").activeSelf());
    EXPECT_EQ(controller().artXD.select_nodes("Articles/Article").size(), 17u);
    EXPECT_EQ(m_store.getInt("SelectedTheme"), 42);
}

} // namespace

// A tap on a switched-off row's minutes shows why they take no typing, beside that row only,
// and reads it out; the hint goes after a few seconds or when the row's switch turns on, and the
// row stays where it was.
TEST_F(MainScene, ATapOnAnActivitysLockedMinutesSaysWhy) {
    click("EnergyTile");
    m_scene.advance(1);
    const auto rows = m_scene.findAllWithTag("ChoiseObject");
    ASSERT_EQ(rows.size(), 26u);
    ui::SceneObject& minutes = present(rows[1]->findDescendant("EnergyRowMinutes"));
    ui::SceneObject& hint = present(rows[1]->findDescendant("EnergyRowLockedHint"));
    const ui::SceneObject& otherHint = present(rows[2]->findDescendant("EnergyRowLockedHint"));
    ASSERT_TRUE(minutes.input()->readOnly());
    const auto rowPlace = rows[2]->layoutRect();

    ASSERT_TRUE(ui::focus(minutes));
    ASSERT_TRUE(ui::pressField(minutes));
    m_scene.advance(0);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FALSE(otherHint.activeSelf());
    EXPECT_EQ(m_scene.announcement(), "Dəqiqə yazmaq üçün əvvəlcə fəaliyyəti seçin");
    EXPECT_EQ(m_scene.announcementCount(), 1u);
    EXPECT_EQ(rows[2]->layoutRect(), rowPlace);
    EXPECT_EQ(minutes.input()->text(), "");

    // Typing into the locked field says it again and keeps the hint up past its first end.
    m_scene.advance(3);
    ASSERT_FALSE(ui::typeText(minutes, "30"));
    EXPECT_EQ(m_scene.announcementCount(), 2u);
    m_scene.advance(3);
    EXPECT_TRUE(hint.activeSelf());
    m_scene.advance(1.5);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(m_scene.announcement(), "") << "withdrawn with the hint";

    // Switching the row on takes the hint away at once; then the field types and says nothing.
    ASSERT_TRUE(ui::pressField(minutes));
    ASSERT_TRUE(ui::setToggle(present(rows[1]->findDescendant("EnergyRowSwitch")), true));
    EXPECT_FALSE(hint.activeSelf());
    ASSERT_TRUE(ui::pressField(minutes));
    ASSERT_TRUE(ui::typeText(minutes, "30"));
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(m_scene.announcementCount(), 5u) << "shown and withdrawn once more, nothing after";
}
