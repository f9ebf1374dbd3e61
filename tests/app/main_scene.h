// The shipped main scene, as the app tests launch it.
#pragma once

#include "app/components.h"
#include "app/screen_control.h"
#include "app/theme_interface.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "platform/key_value_store.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/text_metrics.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace app_test {

// Records the scenes asked for, and knows only the main one.
class RecordingSceneHost final : public ui::SceneHost {
public:
    // The name is recorded before it is judged, so a refused scene shows up in the requests too.
    bool loadScene(std::string_view name) override {
        requests.emplace_back(name);
        return name == "Main";
    }
    std::vector<std::string> requests;
};

// The shipped main scene, loaded and started on a fresh settings store.
class MainScene : public ::testing::Test {
protected:
    // `storedBytes`, when given, is what the settings file holds before the store reads it.
    explicit MainScene(const char* storedBytes = nullptr)
        : m_storeFile(std::filesystem::temp_directory_path() /
                      ("vitanor-main-scene-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_store(written(m_storeFile, storedBytes)), m_environment{m_format, m_resources, m_store,
                                                                    m_bars,   m_metrics,   m_host},
          m_scene(m_environment) {
        // The loader in launch() is given this registry, so the components have to be registered
        // before SetUp() runs.
        app::registerComponents(m_registry);
        calculators::registerComponents(m_registry);
        articles::registerComponents(m_registry);
    }
    // Derived fixtures override this to fill the store or change the number format before
    // launching, or leave it empty and launch from the test body.
    void SetUp() override { launch(); }
    void launch() {
        // A failed assertion returns from launch() only. GoogleTest skips the test body when that
        // happens during SetUp(), but a body that calls launch() itself carries on.
        const auto loaded = ui::scene_file::loadSceneFile("Main", m_registry, m_scene);
        ASSERT_TRUE(loaded.ok()) << loaded.error().describe();
        m_scene.startShownComponents();
        m_scene.advance(0);
    }
    ~MainScene() override {
        // Removing a path that does not exist is no error, so tests that stored nothing need no
        // special case. An empty directory that a test put in the file's place is removed as well.
        std::filesystem::remove(m_storeFile);
        std::filesystem::remove(corruptFile());
    }
    // Called while m_store is being initialised, so that the bytes are on disk before the store
    // opens the file; the temporary stream closes at the end of its statement. With null no file
    // is created, as on a first launch.
    static std::filesystem::path written(const std::filesystem::path& file, const char* bytes) {
        if (bytes != nullptr) {
            std::ofstream(file, std::ios::binary) << bytes;
        }
        return file;
    }
    // The suffix is appended to the whole file name and replaces no extension.
    std::filesystem::path corruptFile() const {
        auto aside = m_storeFile;
        aside += ".corrupt";
        return aside;
    }
    // Gives an empty string when the file is missing.
    std::string storedBytes() const {
        std::ifstream in(m_storeFile, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The images of every shown applier that do not hold the colour of `theme` in the current
    // mode (their own colour where the applier gives one), as "object: colour" lines.
    std::vector<std::string> imagesNotInTheme(std::int32_t theme) {
        const bool night = controller().isNightTheme;
        std::vector<std::string> wrong;
        // A missing object, an object without an image and a disabled image are passed over, so
        // none of them counts as wrong.
        const auto check = [&](const ui::SceneObject* object, ui::Color expected) {
            const ui::Image* image = object != nullptr ? object->image() : nullptr;
            if (image != nullptr && image->enabled() && image->color() != expected) {
                wrong.push_back(object->name() + ": " + std::to_string(image->color().r) + "," +
                                std::to_string(image->color().g) + "," +
                                std::to_string(image->color().b) + "," +
                                std::to_string(image->color().a));
            }
        };
        for (const auto* applier : m_scene.root().findAllInChildren<app::ThemeInterface>()) {
            const auto alpha = night ? applier->nightAlpha : applier->dayAlpha;
            const auto themed = app::themeColor(theme, night, alpha);
            for (const auto& ref : applier->imagesToApply) {
                check(ref.get(), themed);
            }
            if (applier->hasUniqueImage) {
                // The applier says separately for day and night whether its unique image has a
                // colour of its own; in a mode without one the image is expected in the theme's
                // colour.
                const bool own = night ? applier->hasNightUniqueColor : applier->hasDayUniqueColor;
                auto ownColour = night ? applier->uniqueColorNight : applier->uniqueColorDay;
                // The applier's alpha for the mode replaces the alpha of its own colour: an own
                // colour with alpha 255 under a nightAlpha of 120 is expected with 120.
                ownColour.a = alpha;
                check(applier->uniqueImage.ref().get(), own ? ownColour : themed);
            }
        }
        return wrong;
    }

    // Finds the controller by tag on each call, and throws if the scene has not been launched.
    app::ScreenControl& controller() {
        ui::SceneObject* manager = m_scene.findWithTag("SceneManager");
        return present(manager != nullptr ? manager->component<app::ScreenControl>() : nullptr);
    }
    ui::SceneObject& object(std::string_view name) {
        return present(m_scene.root().findDescendant(name));
    }
    // Throws instead of using an assertion, because GoogleTest's fatal assertions work only in
    // functions that return void, while this has to hand back a reference. The exception ends the
    // test as a failure before a null pointer is used.
    template <class T>
    static T& present(T* pointer) {
        if (pointer == nullptr) {
            throw std::logic_error("the main scene lacks a part the test needs");
        }
        return *pointer;
    }
    void click(std::string_view name) { ASSERT_TRUE(ui::click(object(name))); }
    // Runs an operation of the controller as a binding would, when no shown control offers it.
    void call(void (app::ScreenControl::*operation)()) {
        m_scene.runEvent([&] { (controller().*operation)(); });
    }

    // Declaration order is construction order here: the store reads this file, the environment is
    // built from the six members before it, and the scene comes last, so it is destroyed while all
    // it was given still exists. The process id and test name in the path keep test processes
    // running side by side apart.
    std::filesystem::path m_storeFile;
    platform::NumberFormat m_format = platform::NumberFormat::invariant();
    platform::Resources m_resources{VITANOR_RESOURCE_DIR};
    platform::KeyValueStore m_store;
    platform::RecordingSystemBars m_bars;
    ui::ApproximateTextMetrics m_metrics;
    RecordingSceneHost m_host;
    ui::Environment m_environment;
    ui::ComponentRegistry m_registry;
    ui::Scene m_scene;
};

} // namespace app_test
