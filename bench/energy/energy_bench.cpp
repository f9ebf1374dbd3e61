// Prints what the energy screen costs on the shipped main scene, in microseconds: the median of
// many runs, beside the 16,667 µs of one frame at 60 Hz.
//   opening: the event that builds the rows when the opening animation ends (26 clones, four
//            listeners each, the saved states put back, the activity file read, a calculation),
//            then the frame that starts the rows' components and lays them out;
//   keystroke: one character typed into a minutes field (the button's and the calculator's row
//            checks and a full calculation over the 26 rows).
#include "app/components.h"
#include "app/screen_control.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

// The median duration of `runs` runs of `measured`, each after an unmeasured `prepare`, in µs.
double medianMicroseconds(int runs, const std::function<void()>& prepare,
                          const std::function<void()>& measured) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        measured();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

ui::SceneObject& named(const ui::Scene& scene, std::string_view name) {
    if (auto* object = scene.root().findDescendant(name)) {
        return *object;
    }
    std::fprintf(stderr, "the main scene has no object %.*s\n", static_cast<int>(name.size()),
                 name.data());
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resourceDir = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    const auto storeFile = std::filesystem::temp_directory_path() / "vitanor-energy-bench-settings";
    std::filesystem::remove(storeFile);
    const auto format = platform::NumberFormat::forLocale("az-AZ");
    platform::Resources resources{resourceDir};
    platform::KeyValueStore store{storeFile};
    platform::RecordingSystemBars bars;
    ui::ApproximateTextMetrics metrics;
    NoScenes host;
    ui::Environment environment{format.value_or(platform::NumberFormat::invariant()),
                                resources,
                                store,
                                bars,
                                metrics,
                                host};
    ui::ComponentRegistry registry;
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);

    ui::Scene scene(environment);
    if (const auto loaded = ui::scene_file::loadSceneFile("Main", registry, scene); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().describe().c_str());
        return 1;
    }
    scene.startShownComponents();
    scene.advance(0.3);
    ui::click(named(scene, "EnergyTile"));
    scene.advance(0.3);

    auto& controller = *scene.findWithTag("SceneManager")->component<app::ScreenControl>();
    auto& rows = named(scene, "EnergyRows");
    // Every row switched on with minutes, so that each calculation counts all 26.
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        ui::setToggle(*rows.child(i)->child(0), true);
        ui::typeText(*rows.child(i)->findDescendant("EnergyRowMinutes"), "5");
    }
    std::printf("energy screen: %zu rows, result %s\n", rows.childCount(),
                named(scene, "EnergyResultValue").text()->text().c_str());

    constexpr int runs = 201;
    const auto leave = [&] {
        scene.runEvent([&] {
            controller.isEnergyCalc = false;
            controller.hideChoiseObj();
            controller.isEnergyCalc = true;
        });
    };
    const double build = medianMicroseconds(
        runs, leave, [&] { scene.runEvent([&] { controller.unhideChoiseObj(); }); });
    const double buildAndFrame = medianMicroseconds(runs, leave, [&] {
        scene.runEvent([&] { controller.unhideChoiseObj(); });
        scene.advance(0);
    });
    std::printf("opening (rows built, states put back):  %8.1f us\n", build);
    std::printf("opening and its first frame:            %8.1f us\n", buildAndFrame);

    scene.advance(0.3);
    auto& field = *rows.child(25)->findDescendant("EnergyRowMinutes");
    const double keystroke = medianMicroseconds(
        runs, [&] { ui::eraseBackward(field); }, [&] { ui::typeText(field, "7"); });
    std::printf("keystroke in a minutes field:           %8.1f us\n", keystroke);
    std::printf("one frame at 60 Hz:                     %8.1f us\n", 1e6 / 60);
    std::filesystem::remove(storeFile);
    return 0;
}
