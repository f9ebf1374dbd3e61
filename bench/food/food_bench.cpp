// Prints what the food nutrients screen costs in the headless driver on the shipped main scene:
// opening the screen the first time, a category change (which loads the category's file), a
// keystroke of the search over every food (the first one loads all categories), Calculate over 50
// rows, and within it the update of the totals' shares of a day's needs; each as the driver's
// command followed by one frame (start-ups, layout), the median of many runs in microseconds,
// beside the 16 667 us of one frame at 60 Hz. Then the cost of a row as the list grows to 10,
// 100, 1,000 and 10,000 rows, each added with a frame after it: a row must cost the same however
// many came before it.
#include "calculators/food_nutritional_value_calculator.h"
#include "common/bench_world.h"
#include "common/headless_session.h"
#include "common/timing.h"
#include "data/portions.h"
#include "data/resource_paths.h"
#include "launch/platform_services.h"
#include "program/all_components.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One run of the program's headless backend on the main scene, its first 0.3 s of frames run.
struct HeadlessApp {
    HeadlessApp(const ui::ComponentRegistry& registry, const std::filesystem::path& settingsFile)
        : services(bench::azerbaijaniFormat(), VITANOR_RESOURCE_DIR, settingsFile),
          session(registry, services) {
        session.run("wait 0.3");
    }

    launch::PlatformServices services;
    bench::HeadlessSession session;
};

void report(const char* what, double us) {
    std::printf("%-58s %9.1f us  (%4.1f %% of a frame)\n", what, us, us / 16667.0 * 100.0);
}

} // namespace

int main() {
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    const bench::SettingsFile settings("food-bench");

    // The screen's component starts with the main scene; its first activation again does all of
    // its work (the category list, the first category's foods, both dropdowns).
    {
        HeadlessApp app(registry, settings.path());
        auto* screen = app.session.scenes()
                           .scene()
                           ->root()
                           .findDescendant("FoodScreen")
                           ->component<calculators::FoodNutritionalValueClcScnMngr>();
        std::vector<double> runs;
        for (int i = 0; i < 101; ++i) {
            runs.push_back(bench::microseconds(
                [&] { app.session.scenes().scene()->runEvent([&] { screen->start(); }); }));
        }
        report("first activation (at launch): category list + first file", bench::median(runs));
        const std::string firstPortions =
            data::foodPortionsFilePath(screen->foodNutritionalValueCalc.value().Categories.at(0));
        std::vector<double> portions;
        for (int i = 0; i < 101; ++i) {
            portions.push_back(bench::microseconds([&] {
                if (!data::PortionCollection::load(app.services.resources(), firstPortions)) {
                    std::exit(1);
                }
            }));
        }
        report("  its portions file, read with the first food shown", bench::median(portions));
    }

    std::vector<double> launch;
    std::vector<double> opening;
    std::vector<double> firstKeystroke;
    for (int i = 0; i < 21; ++i) {
        std::unique_ptr<HeadlessApp> started;
        launch.push_back(bench::microseconds(
            [&] { started = std::make_unique<HeadlessApp>(registry, settings.path()); }));
        HeadlessApp& app = *started;
        opening.push_back(app.session.time({"click FoodTile", "wait 0"}));
        firstKeystroke.push_back(app.session.time({"type FoodSearchField a", "wait 0"}));
    }
    report("launch: the main scene loaded, started, 0.3 s of frames", bench::median(launch));
    report("opening the screen the first time: click + one frame", bench::median(opening));
    report("first search keystroke: loads all 16 category files", bench::median(firstKeystroke));

    HeadlessApp app(registry, settings.path());
    app.session.run("click FoodTile");
    app.session.run("wait 0.3");
    app.session.run("type FoodSearchField a");

    std::vector<double> keystroke;
    std::vector<double> keystrokeFrame;
    for (int i = 0; i < 400; ++i) {
        const std::string step = i % 2 == 0 ? "type FoodSearchField l" : "erase FoodSearchField 1";
        keystroke.push_back(bench::microseconds([&] { app.session.run(step); }));
        keystrokeFrame.push_back(bench::microseconds([&] { app.session.run("wait 0"); }));
    }
    report("search keystroke over every food (event only)", bench::median(keystroke));
    report("  the frame after it (start-ups, layout of the results)",
           bench::median(keystrokeFrame));
    app.session.run("set-text FoodSearchField \"\"");

    std::vector<double> category;
    for (int i = 0; i < 200; ++i) {
        category.push_back(bench::microseconds([&] {
            app.session.run(i % 2 == 0 ? "select FoodCategoryDropDown 3"
                                       : "select FoodCategoryDropDown 9");
            app.session.run("wait 0");
        }));
    }
    report("category change: loads its file + one frame", bench::median(category));

    for (int i = 0; i < 50; ++i) {
        app.session.run("type FoodMassField 150");
        app.session.run("click FoodAddButton");
    }
    app.session.run("wait 0");
    std::vector<double> calculate;
    for (int i = 0; i < 400; ++i) {
        calculate.push_back(app.session.time({"click FoodCalculateButton", "wait 0"}));
    }
    report("Calculate over 50 rows + one frame", bench::median(calculate));

    // The shares alone, of the 50 rows' totals and of nothing in turn, so that every share label
    // and bar cell changes each time, as after adding a food.
    auto& screen = *app.session.scenes()
                        .scene()
                        ->root()
                        .findDescendant("FoodScreen")
                        ->component<calculators::FoodNutritionalValueClcScnMngr>();
    auto& shares = *screen.DayShares;
    const data::ProductInfo totals = screen.productContainer.GetOverallValue();
    std::vector<double> shareUpdate;
    std::vector<double> shareFrame;
    for (int i = 0; i < 400; ++i) {
        shareUpdate.push_back(bench::microseconds([&] {
            app.session.scenes().scene()->runEvent([&] {
                if (i % 2 == 0) {
                    shares.show(totals);
                } else {
                    shares.clear();
                }
            });
        }));
        shareFrame.push_back(bench::microseconds([&] { app.session.run("wait 0"); }));
    }
    report("daily shares alone: the 50 rows' totals, or nothing", bench::median(shareUpdate));
    report("  the frame after them (layout of 17 labels, 300 cells)", bench::median(shareFrame));

    std::printf("\n%8s %12s %14s %14s\n", "rows", "seconds", "us per row", "last frame us");
    for (const int rows : {10, 100, 1'000, 10'000}) {
        HeadlessApp grown(registry, settings.path());
        grown.session.run("click FoodTile");
        grown.session.run("wait 0.3");
        double lastFrame = 0;
        const double seconds =
            bench::microseconds([&] {
                for (int i = 0; i < rows; ++i) {
                    grown.session.run("type FoodMassField 150");
                    grown.session.run("click FoodAddButton");
                    lastFrame = bench::microseconds([&] { grown.session.run("wait 0"); });
                }
            }) /
            1e6;
        std::printf("%8d %12.3f %14.1f %14.1f\n", rows, seconds, seconds * 1e6 / rows, lastFrame);
    }
}
