// Prints what the settings screen's choices cost on the shipped main scene, in microseconds: the
// median of many runs, beside the 16,667 µs of one frame at 60 Hz. Each choice is a click on the
// screen's own control, as the user makes it:
//   theme: the background pictures set, every applier of every screen (hidden ones too) recoloured
//          and the three settings written to the settings file;
//   pattern: the same, with the pattern picture set instead;
//   day or night: the switch flipped, the mode icon changed and the same recolouring and write;
// each with the frame after it, which lays out and starts nothing new but redraws the screen.
#include "common/bench_world.h"
#include "common/main_scene.h"
#include "common/timing.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const std::filesystem::path resourceDir = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    bench::MainScene shipped("settings-bench", bench::azerbaijaniFormat(), resourceDir);
    ui::Scene& scene = shipped.scene();
    scene.advance(0.3);
    ui::click(bench::named(scene, "SettingsTile"));
    scene.advance(0.3);

    constexpr int runs = 201;
    int choice = 0;
    const auto timeClicks = [&](const char* prefix, int choices) {
        return bench::medianMicroseconds(runs, [&] {
            choice = (choice + 1) % choices;
            ui::click(bench::named(scene, prefix + std::to_string(choice)));
            scene.advance(0);
        });
    };
    const double theme = timeClicks("ThemeSwatch", 8);
    const double pattern = timeClicks("PatternTile", 8);
    bool night = false;
    const double mode = bench::medianMicroseconds(runs, [&] {
        night = !night;
        ui::setToggle(bench::named(scene, "DayNightToggle"), night);
        scene.advance(0);
    });
    std::printf("a theme chosen, with its frame:          %8.1f us\n", theme);
    std::printf("a pattern chosen, with its frame:        %8.1f us\n", pattern);
    std::printf("day or night switched, with its frame:   %8.1f us\n", mode);
    std::printf("one frame at 60 Hz:                      %8.1f us\n", 1e6 / 60);
    return 0;
}
