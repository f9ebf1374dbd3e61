// Prints the cost of one typed character in an input field that shows its text through a label,
// as the text grows to 1,000, 10,000 and 100,000 characters: a keystroke must cost the same
// whatever the text's length.
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/text_label.h"
#include "ui/text_metrics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

struct World {
    platform::NumberFormat numberFormat = platform::NumberFormat::invariant();
    platform::Resources resources{std::filesystem::temp_directory_path()};
    platform::KeyValueStore store{std::filesystem::temp_directory_path() / "vitanor-typing-bench" /
                                  "settings"};
    platform::RecordingSystemBars systemBars;
    ui::ApproximateTextMetrics metrics;
    NoScenes host;
    ui::Environment environment{numberFormat, resources, store, systemBars, metrics, host};
};

// Seconds taken to type `count` characters, two-byte ones, one event each.
double secondsToType(int count) {
    World world;
    ui::Scene scene(world.environment);
    ui::SceneObject& field = scene.createObject("Field", scene.root());
    ui::SceneObject& text = scene.createObject("Text", field);
    text.addElement<ui::TextLabel>();
    field.addElement<ui::InputField>().setTextComponent(ui::Ref(text));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        ui::typeText(field, "ə");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    std::printf("%12s %12s %18s\n", "characters", "seconds", "µs per keystroke");
    for (const int count : {1'000, 10'000, 100'000}) {
        const double seconds = secondsToType(count);
        std::printf("%12d %12.3f %18.2f\n", count, seconds, seconds * 1e6 / count);
    }
    return 0;
}
