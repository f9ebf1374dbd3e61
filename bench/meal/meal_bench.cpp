// Prints what the dish screen costs in the headless driver on the shipped resources, in
// microseconds, the median of many runs: reading the dish file and the dishes' portions file; the
// launch of the main scene, during which the screen's component loads the 50 dishes and the
// portions of the first (the screens are shown while the scene starts); the first opening of the
// screen (the click on the main menu's tile and the frame after it); one keystroke of the dish
// search (the first, which also builds the search, and a later one); adding a dish; and "Hesabla"
// over 50 added dishes. Each figure after the launch includes the frame that lays out what the
// event changed.
#include "common/bench_world.h"
#include "common/headless_session.h"
#include "common/timing.h"
#include "data/portions.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "program/all_components.h"
#include "ui/registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int runs = 40;
constexpr int addedDishes = 50;

void print(const char* what, const std::vector<double>& micros) {
    std::printf("%-52s %10.1f us\n", what, bench::median(micros));
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resources = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    const bench::SettingsFile settings("meal-bench");
    launch::PlatformServices services(platform::NumberFormat::invariant(), resources,
                                      settings.path());
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);

    std::vector<double> dishFile;
    std::vector<double> portionsFile;
    std::vector<double> launch;
    std::vector<double> opening;
    std::vector<double> firstKey;
    std::vector<double> laterKey;
    std::vector<double> adding;
    std::vector<double> totals;
    for (int r = 0; r < runs; ++r) {
        // Kept beyond the timing, so that freeing the dishes is not part of the read.
        std::optional<platform::Result<data::MealNutritionalValueCalc>> dishes;
        dishFile.push_back(bench::microseconds([&] {
            dishes = data::XMLOperations::Deserialize<data::MealNutritionalValueCalc>(
                services.resources(), data::mealNutritionalValuePath);
        }));
        if (!*dishes || dishes->value().Meals.size() < addedDishes) {
            std::fprintf(stderr, "the dish file does not hold 50 dishes\n");
            return EXIT_FAILURE;
        }
        std::optional<platform::Result<data::PortionCollection>> portions;
        portionsFile.push_back(bench::microseconds([&] {
            portions = data::PortionCollection::load(services.resources(), data::dishPortionsPath);
        }));
        if (!*portions) {
            std::fprintf(stderr, "the dishes' portions file does not load\n");
            return EXIT_FAILURE;
        }
        std::unique_ptr<bench::HeadlessSession> session;
        launch.push_back(bench::microseconds(
            [&] { session = std::make_unique<bench::HeadlessSession>(registry, services); }));
        session->run("wait 0.3");
        opening.push_back(session->time({"click MealTile", "wait 0"}));
        session->run("wait 0.3");
        firstKey.push_back(session->time({"type MealSearchField d", "wait 0"}));
        laterKey.push_back(session->time({"type MealSearchField o", "wait 0"}));
        session->run("erase MealSearchField 2");
        for (int d = 0; d < addedDishes; ++d) {
            session->run("select MealDropDown " + std::to_string(d));
            session->run("type MealMassField 250");
            adding.push_back(session->time({"click MealAddButton", "wait 0"}));
        }
        totals.push_back(session->time({"click MealCalculateButton", "wait 0"}));
    }
    std::printf("dish screen in the headless driver, median of %d runs\n", runs);
    print("reading the dish file", dishFile);
    print("reading the dishes' portions file", portionsFile);
    print("launch of the main scene (reads both files too)", launch);
    print("first opening (click on the tile, one frame)", opening);
    print("search: first keystroke (builds the search)", firstKey);
    print("search: a later keystroke", laterKey);
    print("adding one dish (of 50)", adding);
    print("Hesabla over 50 dishes", totals);
    return EXIT_SUCCESS;
}
