// Prints the cost of one typed character as the text grows, one event each: in an input field that
// shows its text through a label, to 1,000, 10,000 and 100,000 characters; and in the body screen's
// height field of the shipped main scene, digits typed one keystroke each with a frame after it, to
// 10, 100, 1,000 and 10,000 keystrokes (the field takes 64 characters and refuses the rest). A
// keystroke must cost the same whatever the text's length.
#include "common/bench_world.h"
#include "common/headless_session.h"
#include "common/timing.h"
#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "program/all_components.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/text_label.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// Seconds taken to type `count` digits into the height field, each keystroke with a frame after
// it, as the headless driver runs them.
double secondsToTypeHeight(const ui::ComponentRegistry& registry,
                           const std::filesystem::path& settings, int count) {
    launch::PlatformServices services(platform::NumberFormat::invariant(), VITANOR_RESOURCE_DIR,
                                      settings);
    bench::HeadlessSession session(registry, services);
    session.run("click BodyTile");
    session.run("wait 0.3");
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.emplace_back("type HeightField 1");
        lines.emplace_back("wait 0");
    }
    return session.time(lines) / 1e6;
}

} // namespace

int main() {
    std::printf("%12s %12s %18s\n", "characters", "seconds", "µs per keystroke");
    for (const int count : {1'000, 10'000, 100'000}) {
        const double seconds = secondsToType(count);
        std::printf("%12d %12.3f %18.2f\n", count, seconds, seconds * 1e6 / count);
    }

    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    const bench::SettingsFile settings("typing-bench");
    std::printf("\nheight field, each keystroke with a frame\n");
    std::printf("%12s %12s %18s\n", "keystrokes", "seconds", "µs per keystroke");
    for (const int count : {10, 100, 1'000, 10'000}) {
        const double seconds = secondsToTypeHeight(registry, settings.path(), count);
        std::printf("%12d %12.3f %18.2f\n", count, seconds, seconds * 1e6 / count);
    }
    return 0;
}
