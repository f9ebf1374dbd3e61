// Prints what a 10,000-character paste costs in each numeric field of the shipped main scene, in
// milliseconds: the median of several runs, each into an emptied field, beside the 100 ms in
// which a pause starts to show. Three clipboards: digits only (every character let in, so the
// text and the work of each change binding grow), a mix (a third refused), and letters only
// (every character refused, each restarting the outline's warning).
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

ui::SceneObject& named(const ui::Scene& scene, std::string_view name) {
    if (auto* object = scene.root().findDescendant(name)) {
        return *object;
    }
    std::fprintf(stderr, "the main scene has no object %.*s\n", static_cast<int>(name.size()),
                 name.data());
    std::exit(1);
}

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
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        scene.runEvent([&] { field.input()->setText(""); });
        scene.advance(0.5);
        const auto start = std::chrono::steady_clock::now();
        ui::typeText(field, text);
        scene.advance(0);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resourceDir = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    const auto storeFile = std::filesystem::temp_directory_path() / "vitanor-guards-bench-settings";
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
        ui::click(named(scene, screen.tile));
        scene.advance(0.3);
        for (const char* name : screen.fields) {
            auto& field = named(scene, name);
            const double all = pasteMilliseconds(scene, field, digits);
            const double some = pasteMilliseconds(scene, field, mixed);
            const double none = pasteMilliseconds(scene, field, letters);
            std::printf("%-16s %10.1f %10.1f %10.1f\n", name, all, some, none);
        }
        ui::click(named(scene, "BackButton"));
        scene.advance(0.3);
    }
    std::printf("a pause shows from:  100 ms\n");
    std::filesystem::remove(storeFile);
    return 0;
}
