// Prints what a 10,000-character paste costs in each numeric field of the shipped main scene, in
// milliseconds: the median of several runs, each into an emptied field, beside the 100 ms in
// which a pause starts to show. Three clipboards: digits only (every character let in, so the
// text and the work of each change binding grow), a mix (a third refused), and letters only
// (every character refused, each restarting the outline's warning).
#include "common/bench_world.h"
#include "common/main_scene.h"
#include "common/timing.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"
#include "ui/scene.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string repeated(std::string_view unit, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += unit;
    }
    text.resize(length);
    return text;
}

// The median time of pasting `text` into the emptied `field`, then one frame, in milliseconds.
double pasteMilliseconds(ui::Scene& scene, ui::SceneObject& field, const std::string& text) {
    constexpr int runs = 5;
    const auto emptied = [&] {
        scene.runEvent([&] { field.input()->setText(""); });
        scene.advance(0.5);
    };
    return bench::medianMicroseconds(runs,
                                     [&] {
                                         ui::typeText(field, text);
                                         scene.advance(0);
                                     },
                                     {.before = emptied}) /
           1000;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resourceDir = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    bench::MainScene shipped("guards-bench", bench::azerbaijaniFormat(), resourceDir);
    ui::Scene& scene = shipped.scene();
    scene.advance(0.3);

    constexpr std::size_t length = 10000;
    const std::string digits = repeated("1234567890", length);
    const std::string mixed = repeated("12a,5x-", length);
    const std::string letters = repeated("abcdefghij", length);
    struct Screen {
        const char* tile;
        std::vector<const char*> fields;
    };
    const Screen screens[] = {
        {"BodyTile", {"HeightField", "WeightField", "AgeField"}},
        {"FoodTile", {"FoodMassField"}},
        {"MealTile", {"MealMassField"}},
    };
    std::printf("a paste of %zu characters, then one frame (ms)\n", length);
    std::printf("%-16s %10s %10s %10s\n", "field", "digits", "mixed", "letters");
    for (const Screen& screen : screens) {
        ui::click(bench::named(scene, screen.tile));
        scene.advance(0.3);
        for (const char* name : screen.fields) {
            auto& field = bench::named(scene, name);
            const double all = pasteMilliseconds(scene, field, digits);
            const double some = pasteMilliseconds(scene, field, mixed);
            const double none = pasteMilliseconds(scene, field, letters);
            std::printf("%-16s %10.1f %10.1f %10.1f\n", name, all, some, none);
        }
        ui::click(bench::named(scene, "BackButton"));
        scene.advance(0.3);
    }
    std::printf("a pause shows from:  100 ms\n");
    return 0;
}
