// A soak of the whole app, headless: 100,000 seeded random user steps (clicks, toggles, choices,
// slider moves, typing, erasing, caret steps, scrolling) on whatever controls the screen shows,
// with the clock moving between them, across every screen they lead to. Prints the steps done,
// the objects of the scene and the resident memory every 10,000 steps, and the peak at the end;
// the memory must level off. The count of distinct controls acted on shows that every screen
// was reached.
//   vitanor_soak [--steps N] [--seed S] [--resources DIR]
#include "common/bench_world.h"
#include "host/scene_runner.h"
#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "platform/system_bars.h"
#include "program/all_components.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_metrics.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// System-bar requests go nowhere: keeping them would grow with the steps.
class NoSystemBars final : public platform::SystemBars {
public:
    void leaveFullScreen() override {}
    void showStatusBar() override {}
    void showNavigationBar() override {}
    void setStatusBarColor(platform::Argb) override {}
    void setNavigationBarColor(platform::Argb) override {}
};

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t objectCount(const ui::SceneObject& object) {
    std::size_t count = 1;
    for (const ui::SceneObject* child : object.children()) {
        count += objectCount(*child);
    }
    return count;
}

// The objects at or under `object` that a user can act on: the shown ones, or all.
void collectControls(ui::SceneObject& object, std::vector<ui::SceneObject*>& found,
                     bool hiddenToo = false) {
    if (!object.activeSelf() && !hiddenToo) {
        return;
    }
    if (object.button() || object.toggle() || object.dropdown() || object.slider() ||
        object.input() || object.scrollView()) {
        found.push_back(&object);
    }
    for (ui::SceneObject* child : object.children()) {
        collectControls(*child, found, hiddenToo);
    }
}

// One random step on `object`, by the kind of control it carries.
void act(ui::SceneObject& object, std::mt19937& random) {
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    if (object.button() || object.toggle()) {
        ui::click(object);
    } else if (const auto* dropdown = object.dropdown()) {
        ui::chooseOption(object, below(static_cast<int>(dropdown->options().size()) + 1));
    } else if (const auto* slider = object.slider()) {
        std::uniform_real_distribution<float> value(slider->minValue() - 1, slider->maxValue() + 1);
        ui::moveSlider(object, value(random));
    } else if (object.input()) {
        static constexpr std::string_view typed[] = {"1", "7", "0", ".",   ",",
                                                     "-", "ə", "ş", "99.5"};
        switch (below(4)) {
        case 0:
            ui::eraseBackward(object);
            break;
        case 1:
            ui::stepCaret(object, static_cast<ui::CaretStep>(below(4)), below(2) == 0);
            break;
        default:
            ui::typeText(object, typed[below(std::size(typed))]);
        }
    } else if (object.scrollView()) {
        ui::scrollWheel(object, 0, static_cast<float>(below(400) - 200));
    }
}

} // namespace

int main(int argc, char** argv) {
    long steps = 100'000;
    unsigned seed = 20261223;
    std::filesystem::path resources = VITANOR_RESOURCE_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--steps") {
            steps = std::atol(argv[i + 1]);
        } else if (option == "--seed") {
            seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        } else if (option == "--resources") {
            resources = argv[i + 1];
        }
    }
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    const bench::SettingsFile settings("soak-" + std::to_string(getpid()));
    launch::PlatformServices services(platform::NumberFormat::invariant(), resources,
                                      settings.path());
    NoSystemBars systemBars;
    ui::ApproximateTextMetrics metrics;
    host::SceneRunner scenes(registry, services, systemBars, metrics, [](const std::string&) {});
    if (const auto opened = scenes.open("Main"); !opened) {
        std::fprintf(stderr, "soak: %s\n", opened.error().describe().c_str());
        return 1;
    }

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> pause(0.0, 0.3);
    std::set<std::string> used; // The names of the controls acted on, to see every screen reached.
    std::printf("%10s %10s %14s\n", "steps", "objects", "resident KiB");
    for (long step = 1; step <= steps; ++step) {
        ui::Scene& scene = *scenes.scene();
        std::vector<ui::SceneObject*> shown;
        collectControls(scene.root(), shown);
        if (!shown.empty()) {
            ui::SceneObject& chosen =
                *shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random)];
            used.insert(chosen.name());
            act(chosen, random);
        }
        (void)scenes.switchScenes();
        scenes.scene()->advance(pause(random));
        if (step % 10'000 == 0 || step == steps) {
            std::printf("%10ld %10zu %14ld\n", step, objectCount(scenes.scene()->root()),
                        residentKiB());
            std::fflush(stdout);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident KiB: %ld\n", usage.ru_maxrss);
    std::vector<ui::SceneObject*> all;
    collectControls(scenes.scene()->root(), all, true);
    std::string never;
    for (const ui::SceneObject* control : all) {
        if (!used.contains(control->name())) {
            never += " " + control->name();
        }
    }
    std::printf("controls acted on: %zu; never reached:%s\n", used.size(),
                never.empty() ? " none" : never.c_str());
    return 0;
}
