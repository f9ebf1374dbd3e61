// Prints what a food row costs in the real window with Qt's software renderer, as the list on
// the food screen grows to 10, 100, 200, 1,000 and 10,000 rows: for each length, the median of 21
// further rows, each added (the mass typed, the add button pressed) and followed by one frame of
// 1/60 s of scene time that the window draws before the next row comes, and the process's peak
// memory so far. The processor time is that of every thread of the process; the rows up to each
// length come in without frames in between.
#include "common/bench_window.h"
#include "common/timing.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// The process's largest resident memory so far.
double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main() {
    bench::BenchWindow window("vitanor_food_window_bench");
    for (int i = 0; i < 30; ++i) {
        window.frame();
    }
    ui::click(window.named("FoodTile"));
    for (int i = 0; i < 30; ++i) {
        window.frame();
    }
    ui::SceneObject& mass = window.named("FoodMassField");
    ui::SceneObject& add = window.named("FoodAddButton");
    const auto addRow = [&] {
        ui::typeText(mass, "150");
        ui::click(add);
    };

    std::printf("platform: %s\n", QGuiApplication::platformName().toUtf8().constData());
    std::printf("%8s %14s %14s %12s\n", "rows", "CPU us/row", "wall us/row", "peak MB");
    int rows = 0;
    for (const int length : {10, 100, 200, 1'000, 10'000}) {
        for (; rows < length; ++rows) {
            addRow();
        }
        window.frame();
        std::vector<double> cpu;
        std::vector<double> wall;
        for (int i = 0; i < 21; ++i, ++rows) {
            const double before = bench::processCpuMs();
            QElapsedTimer timer;
            timer.start();
            addRow();
            window.frame();
            wall.push_back(double(timer.nsecsElapsed()) / 1e3);
            cpu.push_back((bench::processCpuMs() - before) * 1e3);
        }
        std::printf("%8d %14.1f %14.1f %12.1f\n", length, bench::median(cpu), bench::median(wall),
                    peakMb());
    }
    return 0;
}
