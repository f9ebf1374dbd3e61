// Prints what the dish screen costs in the headless driver on the shipped resources, in
// microseconds, the median of many runs: reading the dish file; the launch of the main scene,
// during which the screen's component loads the 50 dishes (the screens are shown while the scene
// starts); the first opening of the screen (the click on the main menu's tile and the frame after
// it); one keystroke of the dish search (the first, which also builds the search, and a later one);
// adding a dish; and "Hesabla" over 50 added dishes. Each figure after the launch includes the
// frame that lays out what the event changed.
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "headless/driver.h"
#include "host/scene_runner.h"
#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "platform/system_bars.h"
#include "ui/registry.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int runs = 40;
constexpr int addedDishes = 50;

// The main scene in the headless driver, just launched.
class Session {
public:
    Session(const ui::ComponentRegistry& registry, launch::PlatformServices& services)
        : scenes_(registry, services, systemBars_, metrics_, [](const std::string&) {}),
          driver_(scenes_, transcript_) {
        if (!scenes_.open("Main")) {
            throw std::runtime_error("the main scene does not load");
        }
    }

    void run(std::string_view line) {
        if (!driver_.runLine(line, ++lines_)) {
            throw std::runtime_error("line failed: " + std::string(line) + "\n" +
                                     transcript_.str());
        }
    }

    // Microseconds that `lines` take, one after the other.
    double time(const std::vector<std::string>& lines) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& line : lines) {
            run(line);
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        return took.count();
    }

private:
    platform::RecordingSystemBars systemBars_;
    ui::ApproximateTextMetrics metrics_;
    std::ostringstream transcript_;
    host::SceneRunner scenes_;
    headless::Driver driver_;
    int lines_ = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char* what, const std::vector<double>& micros) {
    std::printf("%-52s %10.1f us\n", what, median(micros));
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resources = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    const auto store = std::filesystem::temp_directory_path() / "vitanor-meal-bench" / "settings";
    launch::PlatformServices services(platform::NumberFormat::invariant(), resources, store);
    ui::ComponentRegistry registry;
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);

    std::vector<double> dishFile;
    std::vector<double> launch;
    std::vector<double> opening;
    std::vector<double> firstKey;
    std::vector<double> laterKey;
    std::vector<double> adding;
    std::vector<double> totals;
    try {
        for (int r = 0; r < runs; ++r) {
            const auto readStart = std::chrono::steady_clock::now();
            const auto dishes = data::XMLOperations::Deserialize<data::MealNutritionalValueCalc>(
                services.resources(), data::mealNutritionalValuePath);
            const std::chrono::duration<double, std::micro> read =
                std::chrono::steady_clock::now() - readStart;
            if (!dishes || dishes.value().Meals.size() < addedDishes) {
                throw std::runtime_error("the dish file does not hold 50 dishes");
            }
            dishFile.push_back(read.count());
            const auto start = std::chrono::steady_clock::now();
            Session session(registry, services);
            const std::chrono::duration<double, std::micro> launched =
                std::chrono::steady_clock::now() - start;
            launch.push_back(launched.count());
            session.run("wait 0.3");
            opening.push_back(session.time({"click MealTile", "wait 0"}));
            session.run("wait 0.3");
            firstKey.push_back(session.time({"type MealSearchField d", "wait 0"}));
            laterKey.push_back(session.time({"type MealSearchField o", "wait 0"}));
            session.run("erase MealSearchField 2");
            for (int d = 0; d < addedDishes; ++d) {
                session.run("select MealDropDown " + std::to_string(d));
                session.run("type MealMassField 250");
                adding.push_back(session.time({"click MealAddButton", "wait 0"}));
            }
            totals.push_back(session.time({"click MealCalculateButton", "wait 0"}));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    std::printf("dish screen in the headless driver, median of %d runs\n", runs);
    print("reading the dish file", dishFile);
    print("launch of the main scene (reads the dish file too)", launch);
    print("first opening (click on the tile, one frame)", opening);
    print("search: first keystroke (builds the search)", firstKey);
    print("search: a later keystroke", laterKey);
    print("adding one dish (of 50)", adding);
    print("Hesabla over 50 dishes", totals);
    return EXIT_SUCCESS;
}
