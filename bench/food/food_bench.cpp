// Prints what the food nutrients screen costs in the headless driver on the shipped main scene:
// opening the screen the first time, a category change (which loads the category's file), a
// keystroke of the search over every food (the first one loads all categories), and Calculate
// over 50 rows; each as the driver's command followed by one frame (start-ups, layout), the median
// of many runs in microseconds, beside the 16 667 us of one frame at 60 Hz.
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "calculators/food_nutritional_value_calculator.h"
#include "data/portions.h"
#include "data/resource_paths.h"
#include "headless/driver.h"
#include "host/scene_runner.h"
#include "launch/platform_services.h"
#include "platform/system_bars.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One run of the program's headless backend on the main scene, with its own settings file.
struct HeadlessApp {
    explicit HeadlessApp(const ui::ComponentRegistry& registry)
        : services(*platform::NumberFormat::forLocale("az-AZ"), VITANOR_RESOURCE_DIR,
                   std::filesystem::temp_directory_path() / "vitanor-food-bench" / "settings"),
          scenes(registry, services, systemBars, metrics, [](const std::string&) {}) {
        if (!scenes.open("Main")) {
            std::fprintf(stderr, "the main scene does not load from %s\n", VITANOR_RESOURCE_DIR);
            std::exit(1);
        }
        driver = std::make_unique<headless::Driver>(scenes, transcript);
        line("wait 0.3");
    }

    // Runs one script line; a failed line ends the benchmark.
    void line(const std::string& text) {
        if (!driver->runLine(text, 0)) {
            std::fprintf(stderr, "the line \"%s\" failed: %s\n", text.c_str(),
                         transcript.str().c_str());
            std::exit(1);
        }
    }

    launch::PlatformServices services;
    platform::RecordingSystemBars systemBars;
    ui::ApproximateTextMetrics metrics;
    host::SceneRunner scenes;
    std::ostringstream transcript;
    std::unique_ptr<headless::Driver> driver;
};

double microseconds(const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void report(const char* what, double us) {
    std::printf("%-58s %9.1f us  (%4.1f %% of a frame)\n", what, us, us / 16667.0 * 100.0);
}

} // namespace

int main() {
    ui::ComponentRegistry registry;
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);

    // The screen's component starts with the main scene; its first activation again does all of
    // its work (the category list, the first category's foods, both dropdowns).
    {
        HeadlessApp app(registry);
        auto* screen = app.scenes.scene()
                           ->root()
                           .findDescendant("FoodScreen")
                           ->component<calculators::FoodNutritionalValueClcScnMngr>();
        std::vector<double> runs;
        for (int i = 0; i < 101; ++i) {
            runs.push_back(
                microseconds([&] { app.scenes.scene()->runEvent([&] { screen->start(); }); }));
        }
        report("first activation (at launch): category list + first file", median(runs));
        std::vector<double> portions;
        for (int i = 0; i < 101; ++i) {
            portions.push_back(microseconds([&] {
                if (!data::PortionCollection::load(app.services.resources(), data::portionsPath)) {
                    std::exit(1);
                }
            }));
        }
        report("  the portions file, read with the first food shown", median(portions));
    }

    std::vector<double> launch;
    std::vector<double> opening;
    std::vector<double> firstKeystroke;
    for (int i = 0; i < 21; ++i) {
        std::unique_ptr<HeadlessApp> started;
        launch.push_back(microseconds([&] { started = std::make_unique<HeadlessApp>(registry); }));
        HeadlessApp& app = *started;
        opening.push_back(microseconds([&] {
            app.line("click FoodTile");
            app.line("wait 0");
        }));
        firstKeystroke.push_back(microseconds([&] {
            app.line("type FoodSearchField a");
            app.line("wait 0");
        }));
    }
    report("launch: the main scene loaded, started, 0.3 s of frames", median(launch));
    report("opening the screen the first time: click + one frame", median(opening));
    report("first search keystroke: loads all 16 category files", median(firstKeystroke));

    HeadlessApp app(registry);
    app.line("click FoodTile");
    app.line("wait 0.3");
    app.line("type FoodSearchField a");

    std::vector<double> keystroke;
    std::vector<double> keystrokeFrame;
    for (int i = 0; i < 400; ++i) {
        const std::string step = i % 2 == 0 ? "type FoodSearchField l" : "erase FoodSearchField 1";
        keystroke.push_back(microseconds([&] { app.line(step); }));
        keystrokeFrame.push_back(microseconds([&] { app.line("wait 0"); }));
    }
    report("search keystroke over every food (event only)", median(keystroke));
    report("  the frame after it (start-ups, layout of the results)", median(keystrokeFrame));
    app.line("set-text FoodSearchField \"\"");

    std::vector<double> category;
    for (int i = 0; i < 200; ++i) {
        category.push_back(microseconds([&] {
            app.line(i % 2 == 0 ? "select FoodCategoryDropDown 3"
                                : "select FoodCategoryDropDown 9");
            app.line("wait 0");
        }));
    }
    report("category change: loads its file + one frame", median(category));

    for (int i = 0; i < 50; ++i) {
        app.line("type FoodMassField 150");
        app.line("click FoodAddButton");
    }
    app.line("wait 0");
    std::vector<double> calculate;
    for (int i = 0; i < 400; ++i) {
        calculate.push_back(microseconds([&] {
            app.line("click FoodCalculateButton");
            app.line("wait 0");
        }));
    }
    report("Calculate over 50 rows + one frame", median(calculate));
}
