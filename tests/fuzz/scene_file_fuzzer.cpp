// Loads the input as the main scene file, with the shipped screen files to include and the app's
// components to build, and lays the scene out: a load either fails with its fault or gives a
// scene, and nothing else may happen.
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_builder.h"
#include "ui/scene_file/scene_parser.h"
#include "ui/text_metrics.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

// What every input shares: the shipped resources, a settings store nothing writes, and the
// components of the app.
struct World {
    World() {
        app::registerComponents(registry);
        calculators::registerComponents(registry);
        articles::registerComponents(registry);
    }
    platform::NumberFormat numberFormat = platform::NumberFormat::invariant();
    platform::Resources resources{VITANOR_RESOURCE_DIR};
    platform::KeyValueStore store{std::filesystem::temp_directory_path() /
                                  "vitanor-fuzz-scene-file" / "settings"};
    platform::RecordingSystemBars systemBars;
    ui::ApproximateTextMetrics metrics;
    NoScenes host;
    ui::Environment environment{numberFormat, resources, store, systemBars, metrics, host};
    ui::ComponentRegistry registry;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed =
        ui::scene_file::parseSceneText(text, "scenes/Fuzz.xml", [](std::string_view path) {
            return world.resources.text("scenes/" + std::string(path));
        });
    if (!parsed) {
        return 0;
    }
    ui::Scene scene(world.environment);
    if (ui::scene_file::buildScene(parsed.value(), world.registry, scene)) {
        scene.layoutChanged();
    }
    return 0;
}
