// Prints what the energy screen costs on the shipped main scene, in microseconds: the median of
// many runs, beside the 16,667 µs of one frame at 60 Hz.
//   opening: the event that builds the rows when the opening animation ends (26 clones, four
//            listeners each, the saved states put back, the activity file read, a calculation),
//            then the frame that starts the rows' components and lays them out;
//   keystroke: one character typed into a minutes field (the button's and the calculator's row
//            checks and a full calculation over the 26 rows).
#include "app/screen_control.h"
#include "common/bench_world.h"
#include "common/main_scene.h"
#include "common/timing.h"
#include "ui/input_actions.h"
#include "ui/scene.h"
#include "ui/text_label.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    const std::filesystem::path resourceDir = argc > 1 ? argv[1] : VITANOR_RESOURCE_DIR;
    bench::MainScene shipped("energy-bench", bench::azerbaijaniFormat(), resourceDir);
    ui::Scene& scene = shipped.scene();
    scene.advance(0.3);
    ui::click(bench::named(scene, "EnergyTile"));
    scene.advance(0.3);

    auto& controller = *scene.findWithTag("SceneManager")->component<app::ScreenControl>();
    auto& rows = bench::named(scene, "EnergyRows");
    // Every row switched on with minutes, so that each calculation counts all 26.
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        ui::setToggle(*rows.child(i)->child(0), true);
        ui::typeText(*rows.child(i)->findDescendant("EnergyRowMinutes"), "5");
    }
    std::printf("energy screen: %zu rows, result %s\n", rows.childCount(),
                bench::named(scene, "EnergyResultValue").text()->text().c_str());

    constexpr int runs = 201;
    const auto leave = [&] {
        scene.runEvent([&] {
            controller.isEnergyCalc = false;
            controller.hideChoiseObj();
            controller.isEnergyCalc = true;
        });
    };
    const double build = bench::medianMicroseconds(
        runs, [&] { scene.runEvent([&] { controller.unhideChoiseObj(); }); }, {.before = leave});
    const double buildAndFrame =
        bench::medianMicroseconds(runs,
                                  [&] {
                                      scene.runEvent([&] { controller.unhideChoiseObj(); });
                                      scene.advance(0);
                                  },
                                  {.before = leave});
    std::printf("opening (rows built, states put back):  %8.1f us\n", build);
    std::printf("opening and its first frame:            %8.1f us\n", buildAndFrame);

    scene.advance(0.3);
    auto& field = *rows.child(25)->findDescendant("EnergyRowMinutes");
    const double keystroke = bench::medianMicroseconds(
        runs, [&] { ui::typeText(field, "7"); }, {.before = [&] { ui::eraseBackward(field); }});
    std::printf("keystroke in a minutes field:           %8.1f us\n", keystroke);
    std::printf("one frame at 60 Hz:                     %8.1f us\n", 1e6 / 60);
    return 0;
}
