/*
 * Tests host::SceneRunner against real scene files: the fixture writes three small XML scenes into
 * a temporary folder, and a presenter that draws nothing logs the calls a window would get. A name
 * goes in through open, which loads at once, or through loadScene, which notes a request that
 * switchScenes carries out later. The tests then compare the shown scene's first object, its
 * probe's log, the presenter's log and the reported messages. The runner is built from the other
 * members, so it is declared after them.
 */
#include "host/scene_runner.h"
#include "launch/platform_services.h"
#include "test_world.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// What a window would be told, in order.
class RecordingPresenter final : public host::ScenePresenter {
public:
    std::vector<std::string> calls;

    // Logs the name of the root's first object, so a scene shown here needs at least one. A null
    // scene means the window is to show nothing.
    void show(ui::Scene* scene) override {
        calls.push_back(scene == nullptr ? "show none"
                                         : "show " + scene->root().children()[0]->name());
    }
    void runFrame(double seconds) override { calls.push_back("frame " + std::to_string(seconds)); }
    void switchRequested() override { calls.push_back("switch requested"); }
};

// Scenes First and Second, each one object carrying a Probe, and Broken, which does not load.
class SceneRunnerTest : public testing::Test {
protected:
    // The members, the runner among them, are built before this body runs, so the scene files and
    // the Probe type appear after the runner was made. Leftovers of an earlier run are removed
    // first.
    SceneRunnerTest() {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "scenes");
        for (const char* name : {"First", "Second"}) {
            std::ofstream(m_root / "scenes" / (std::string(name) + ".xml"))
                << "<scene><object name=\"" << name
                << "\"><component type=\"Probe\"/></object></scene>\n";
        }
        std::ofstream(m_root / "scenes" / "Broken.xml")
            << "<scene>\n<object name=\"Odd\"><component type=\"Nowhere\"/></object>\n</scene>\n";
        m_registry.add<ui::test::Probe>();
    }
    ~SceneRunnerTest() override { std::filesystem::remove_all(m_root); }

    // The name of the shown scene's first object, and what its probe has seen.
    std::string shown() const { return m_scenes.scene()->root().children()[0]->name(); }
    const std::vector<std::string>& probeCalls() const {
        return ui::test::probeOf(*m_scenes.scene()->root().children()[0]).calls;
    }

    // One folder per test, as the tests of this file may run at the same time.
    std::filesystem::path m_root = std::filesystem::temp_directory_path() / "vitanor-host-tests" /
                                   testing::UnitTest::GetInstance()->current_test_info()->name();
    ui::ComponentRegistry m_registry;
    launch::PlatformServices m_services{platform::NumberFormat::invariant(), m_root,
                                        m_root / "settings"};
    platform::RecordingSystemBars m_bars;
    ui::ApproximateTextMetrics m_metrics;
    std::vector<std::string> m_reports;
    RecordingPresenter m_window; // outlives the runner, which lets go of it at its end
    host::SceneRunner m_scenes{
        m_registry, m_services, m_bars, m_metrics,
        [this](const std::string& message) { m_reports.push_back(message); }};
};

TEST_F(SceneRunnerTest, OpeningStartsTheSceneAndRunsItsFirstFrame) {
    ASSERT_TRUE(m_scenes.open("First").ok());
    EXPECT_EQ(shown(), "First");
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
    EXPECT_EQ(m_scenes.scene()->frameCount(), 1U);
}

TEST_F(SceneRunnerTest, AnAskedForSceneReplacesTheCurrentOneOnlyAtTheSwitch) {
    m_scenes.present(&m_window);
    ASSERT_TRUE(m_scenes.open("First").ok());
    m_window.calls.clear();

    // Broken is accepted because its file exists; contents are read at the switch, and Second has
    // taken its place by then.
    EXPECT_TRUE(m_scenes.loadScene("Broken"));
    EXPECT_TRUE(m_scenes.loadScene("Second")); // the last request wins; one switch is asked for
    EXPECT_EQ(shown(), "First");
    EXPECT_TRUE(m_scenes.switchScenes().ok());

    EXPECT_EQ(shown(), "Second");
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
    // The window lets go of First before Second is shown, and gets the new scene's first frame
    // with 0 seconds, which std::to_string writes with six decimals.
    EXPECT_THAT(m_window.calls,
                ElementsAre("switch requested", "show none", "show Second", "frame 0.000000"));
    EXPECT_TRUE(m_scenes.switchScenes().ok()); // nothing left to switch
    EXPECT_THAT(m_reports, IsEmpty());
}

TEST_F(SceneRunnerTest, AnUnknownSceneIsRefusedAndReported) {
    ASSERT_TRUE(m_scenes.open("First").ok());
    for (const char* name : {"Nowhere", "../First", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_scenes.loadScene(name));
    }
    EXPECT_THAT(m_reports, ElementsAre("no scene 'Nowhere' among the resources",
                                       "no scene '../First' among the resources",
                                       "no scene '' among the resources"));
    EXPECT_TRUE(m_scenes.switchScenes().ok());
    EXPECT_EQ(shown(), "First");
}

TEST_F(SceneRunnerTest, ASceneThatDoesNotLoadLeavesTheCurrentOneRunning) {
    ASSERT_TRUE(m_scenes.open("First").ok());
    ui::Scene* first = m_scenes.scene();

    const auto opened = m_scenes.open("Broken");
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error().message, StartsWith("scenes/Broken.xml:2: "));
    EXPECT_EQ(m_scenes.scene(), first);

    // The request succeeds, as in the switch test; the load error comes out of switchScenes with
    // the scene's name in front.
    ASSERT_TRUE(m_scenes.loadScene("Broken"));
    const auto switched = m_scenes.switchScenes();
    ASSERT_FALSE(switched);
    EXPECT_THAT(switched.error().message,
                StartsWith("scene Broken does not load: scenes/Broken.xml:2: "));
    EXPECT_EQ(m_scenes.scene(), first);
}

TEST_F(SceneRunnerTest, RestartReadsTheSettingsAgainAndStartsTheSceneAnew) {
    ASSERT_TRUE(m_scenes.open("First").ok());
    // A second store on the same file stands for another writer. The runner's own store still
    // answers 0, the value it has in memory, until restart reads the file.
    platform::KeyValueStore other(m_root / "settings");
    ASSERT_TRUE(other.setInt("theme", 3));
    EXPECT_EQ(m_scenes.store().getInt("theme"), 0);

    ASSERT_TRUE(m_scenes.restart().ok());
    EXPECT_EQ(m_scenes.store().getInt("theme"), 3);
    EXPECT_EQ(shown(), "First");
    // One start, not two: the probe belongs to a newly made scene.
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
}

} // namespace
