// Prints the cost of one typed character in an input field that shows its text through a label,
// as the text grows to 1,000, 10,000 and 100,000 characters: a keystroke must cost the same
// whatever the text's length.
#include "common/bench_world.h"
#include "common/timing.h"
#include "platform/number_format.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/text_label.h"

#include <cstdio>
#include <filesystem>

namespace {

// Seconds taken to type `count` characters, two-byte ones, one event each.
double secondsToType(int count) {
    bench::World world("typing-bench", platform::NumberFormat::invariant(),
                       std::filesystem::temp_directory_path());
    ui::Scene scene(world.environment());
    ui::SceneObject& field = scene.createObject("Field", scene.root());
    ui::SceneObject& text = scene.createObject("Text", field);
    text.addElement<ui::TextLabel>();
    field.addElement<ui::InputField>().setTextComponent(ui::Ref(text));
    return bench::microseconds([&] {
               for (int i = 0; i < count; ++i) {
                   ui::typeText(field, "ə");
               }
           }) /
           1e6;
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
