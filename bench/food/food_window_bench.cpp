// Prints what a food row costs in the real window with Qt's software renderer, as the list on
// the food screen grows to 10, 100, 200, 1,000 and 10,000 rows: for each length, the median of 21
// further rows, each added (the mass typed, the add button pressed) and followed by one frame of
// 1/60 s of scene time that the window draws before the next row comes, and the process's peak
// memory so far. The processor time is that of every thread of the process; the rows up to each
// length come in without frames in between.
#include "frontend/app_window.h"
#include "frontend/fonts.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "program/all_components.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const std::filesystem::path resources{VITANOR_RESOURCE_DIR};

double cpuMsNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One frame: 1/60 s of scene time, then the window draws it.
void frame(frontend::AppWindow& app) {
    app.view().runFrame(1.0 / 60.0);
    QEventLoop loop;
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    app.window().update();
    loop.exec();
}

ui::SceneObject& named(ui::Scene& scene, const char* name) {
    ui::SceneObject* object = scene.root().findDescendant(name);
    if (object == nullptr) {
        std::fprintf(stderr, "vitanor_food_window_bench: no %s\n", name);
        std::exit(1);
    }
    return *object;
}

// The process's largest resident memory so far.
double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    frontend::useOwnFontConfiguration(resources / "fonts");
    int argc = 1;
    char name[] = "vitanor_food_window_bench";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("vitanor-food-window-bench-" + std::to_string(getpid()));
    launch::PlatformServices services(platform::NumberFormat::invariant(), resources, store);
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    frontend::BundledFonts fonts(resources / "fonts");
    frontend::AppWindow app(services, registry, QSize(420, 860), &fonts);
    if (!app.app().open("Main")) {
        return 1;
    }
    app.window().show();
    for (int i = 0; i < 30; ++i) {
        frame(app);
    }
    ui::Scene& scene = *app.app().scene();
    ui::click(named(scene, "FoodTile"));
    for (int i = 0; i < 30; ++i) {
        frame(app);
    }
    ui::SceneObject& mass = named(scene, "FoodMassField");
    ui::SceneObject& add = named(scene, "FoodAddButton");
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
        frame(app);
        std::vector<double> cpu;
        std::vector<double> wall;
        for (int i = 0; i < 21; ++i, ++rows) {
            const double before = cpuMsNow();
            QElapsedTimer timer;
            timer.start();
            addRow();
            frame(app);
            wall.push_back(double(timer.nsecsElapsed()) / 1e3);
            cpu.push_back((cpuMsNow() - before) * 1e3);
        }
        std::printf("%8d %14.1f %14.1f %12.1f\n", length, median(cpu), median(wall), peakMb());
    }
    std::filesystem::remove(store);
    return 0;
}
