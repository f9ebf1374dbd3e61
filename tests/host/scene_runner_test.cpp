/*
 * Drives a scene runner over a small resource folder written anew for each test. The fixture
 * supplies two scenes that load and one that does not; a recording presenter and a list of reports
 * show what the runner tells the outside. The tests follow a scene from open through a loadScene
 * request to switchScenes, where the change takes place, and check that a failure on the way
 * leaves the running scene in place. A probe in each scene records its start, which tells a fresh
 * scene from a kept one.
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

    // Names a scene by the first child of its root, so a shown scene must have one.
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
    // The members, the runner among them, are built before this body runs; the files and the Probe
    // type only have to be there by the first open.
    SceneRunnerTest() {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scenes");
        for (const char* name : {"First", "Second"}) {
            std::ofstream(root_ / "scenes" / (std::string(name) + ".xml"))
                << "<scene><object name=\"" << name
                << "\"><component type=\"Probe\"/></object></scene>\n";
        }
        std::ofstream(root_ / "scenes" / "Broken.xml")
            << "<scene>\n<object name=\"Odd\"><component type=\"Nowhere\"/></object>\n</scene>\n";
        registry_.add<ui::test::Probe>();
    }
    ~SceneRunnerTest() override { std::filesystem::remove_all(root_); }

    // The name of the shown scene's first object, and what its probe has seen.
    std::string shown() const { return scenes_.scene()->root().children()[0]->name(); }
    // The list belongs to a probe in the current scene, so the reference must not be kept across a
    // switch or a restart.
    const std::vector<std::string>& probeCalls() const {
        return ui::test::probeOf(*scenes_.scene()->root().children()[0]).calls;
    }

    // One folder per test, as the tests of this file may run at the same time.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / "vitanor-host-tests" /
                                  testing::UnitTest::GetInstance()->current_test_info()->name();
    // This and the members down to window_ are handed to the runner or used by its callback, so
    // they are declared before it and destroyed after it.
    ui::ComponentRegistry registry_;
    launch::PlatformServices services_{platform::NumberFormat::invariant(), root_,
                                       root_ / "settings"};
    platform::RecordingSystemBars bars_;
    ui::ApproximateTextMetrics metrics_;
    std::vector<std::string> reports_;
    RecordingPresenter window_; // outlives the runner, which lets go of it at its end
    host::SceneRunner scenes_{registry_, services_, bars_, metrics_,
                              [this](const std::string& message) { reports_.push_back(message); }};
};

TEST_F(SceneRunnerTest, OpeningStartsTheSceneAndRunsItsFirstFrame) {
    ASSERT_TRUE(scenes_.open("First").ok());
    EXPECT_EQ(shown(), "First");
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
    EXPECT_EQ(scenes_.scene()->frameCount(), 1U);
}

TEST_F(SceneRunnerTest, AnAskedForSceneReplacesTheCurrentOneOnlyAtTheSwitch) {
    scenes_.present(&window_);
    ASSERT_TRUE(scenes_.open("First").ok());
    // Drops what opening First told the window, so that the list below holds the switch alone.
    window_.calls.clear();

    // Accepted, since the file exists; its contents are not looked at until a switch, and by then
    // Second has taken its place.
    EXPECT_TRUE(scenes_.loadScene("Broken"));
    EXPECT_TRUE(scenes_.loadScene("Second")); // the last request wins; one switch is asked for
    EXPECT_EQ(shown(), "First");
    EXPECT_TRUE(scenes_.switchScenes().ok());

    EXPECT_EQ(shown(), "Second");
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
    // The window is told to let go of the old scene before it gets the new one, and the first
    // frame runs with zero seconds.
    EXPECT_THAT(window_.calls,
                ElementsAre("switch requested", "show none", "show Second", "frame 0.000000"));
    EXPECT_TRUE(scenes_.switchScenes().ok()); // nothing left to switch
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(SceneRunnerTest, AnUnknownSceneIsRefusedAndReported) {
    ASSERT_TRUE(scenes_.open("First").ok());
    // Each refused name gives one report at once and leaves no request behind, so the switch below
    // succeeds and changes nothing.
    for (const char* name : {"Nowhere", "../First", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(scenes_.loadScene(name));
    }
    EXPECT_THAT(reports_, ElementsAre("no scene 'Nowhere' among the resources",
                                      "no scene '../First' among the resources",
                                      "no scene '' among the resources"));
    EXPECT_TRUE(scenes_.switchScenes().ok());
    EXPECT_EQ(shown(), "First");
}

TEST_F(SceneRunnerTest, ASceneThatDoesNotLoadLeavesTheCurrentOneRunning) {
    ASSERT_TRUE(scenes_.open("First").ok());
    ui::Scene* first = scenes_.scene();

    const auto opened = scenes_.open("Broken");
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error().message, StartsWith("scenes/Broken.xml:2: "));
    // Comparing the pointers shows that the same scene is still there, not a new copy of First.
    EXPECT_EQ(scenes_.scene(), first);

    // The request succeeds and the switch fails, this time with the scene's name put before the
    // file and line.
    ASSERT_TRUE(scenes_.loadScene("Broken"));
    const auto switched = scenes_.switchScenes();
    ASSERT_FALSE(switched);
    EXPECT_THAT(switched.error().message,
                StartsWith("scene Broken does not load: scenes/Broken.xml:2: "));
    EXPECT_EQ(scenes_.scene(), first);
}

TEST_F(SceneRunnerTest, RestartReadsTheSettingsAgainAndStartsTheSceneAnew) {
    ASSERT_TRUE(scenes_.open("First").ok());
    // A second store on the same file changes it behind the runner's back; the runner's own store
    // goes on answering from what it read earlier, until the restart.
    platform::KeyValueStore other(root_ / "settings");
    ASSERT_TRUE(other.setInt("theme", 3));
    EXPECT_EQ(scenes_.store().getInt("theme"), 0);

    ASSERT_TRUE(scenes_.restart().ok());
    EXPECT_EQ(scenes_.store().getInt("theme"), 3);
    EXPECT_EQ(shown(), "First");
    // One start, not two: the probe belongs to a new scene.
    EXPECT_THAT(probeCalls(), ElementsAre("start"));
}

} // namespace
