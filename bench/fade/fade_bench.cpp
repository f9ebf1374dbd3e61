// Prints the processor time (every thread of the process, user and system) of one screen fade in
// the real window with Qt's software renderer: the main menu's tile pressed, the screen fading in
// over 0.25 s, then the back button and the main menu fading in. Each frame moves the scene's clock
// on by 1/60 s and waits until the window has drawn it. Beside it, as the anchor, the same number
// of frames of the same window with nothing moving. Medians of many rounds.
#include "common/bench_window.h"
#include "common/timing.h"
#include "ui/animator.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Usage {
    double cpuMs = 0;
    long switches = 0; // voluntary context switches: threads that waited and were woken
};

Usage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nvcsw};
}

struct Cost {
    double cpuMs = 0;
    double wallMs = 0;
    long switches = 0;
    int frames = 0;
};

// Frames from a press of `button` until the screen area's fade has ended.
Cost fadeAfter(bench::BenchWindow& window, const char* button) {
    ui::Scene& scene = window.scene();
    ui::SceneObject* pressed = scene.root().findDescendant(button);
    const ui::Animator* fade = scene.root().findDescendant("ScreenArea")->element<ui::Animator>();
    if (pressed == nullptr || fade == nullptr || !ui::click(*pressed)) {
        std::fprintf(stderr, "vitanor_fade_bench: cannot press %s\n", button);
        std::exit(1);
    }
    Cost cost;
    const Usage before = usageNow();
    QElapsedTimer wall;
    wall.start();
    do {
        window.frame();
        ++cost.frames;
    } while (fade->isPlaying("open") && cost.frames < 120);
    const Usage after = usageNow();
    cost.wallMs = double(wall.nsecsElapsed()) / 1e6;
    cost.cpuMs = after.cpuMs - before.cpuMs;
    cost.switches = after.switches - before.switches;
    return cost;
}

Cost idleFrames(bench::BenchWindow& window, int frames) {
    Cost cost;
    const Usage before = usageNow();
    QElapsedTimer wall;
    wall.start();
    for (; cost.frames < frames; ++cost.frames) {
        window.frame();
    }
    const Usage after = usageNow();
    cost.wallMs = double(wall.nsecsElapsed()) / 1e6;
    cost.cpuMs = after.cpuMs - before.cpuMs;
    cost.switches = after.switches - before.switches;
    return cost;
}

void report(const char* what, const std::vector<Cost>& costs) {
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> switches;
    std::vector<double> frames;
    for (const Cost& cost : costs) {
        cpu.push_back(cost.cpuMs);
        wall.push_back(cost.wallMs);
        switches.push_back(double(cost.switches));
        frames.push_back(cost.frames);
    }
    const double cpuMs = bench::median(cpu);
    const double frameCount = bench::median(frames);
    std::printf("%-34s %8.0f %10.1f %10.1f %12.2f %10.0f\n", what, frameCount, cpuMs,
                bench::median(wall), cpuMs / frameCount, bench::median(switches));
}

} // namespace

int main() {
    bench::BenchWindow window("vitanor_fade_bench");
    // The launch fade, and every look compiled, before anything is measured.
    for (int i = 0; i < 60; ++i) {
        window.frame();
    }
    fadeAfter(window, "BodyTile");
    fadeAfter(window, "BackButton");

    std::vector<Cost> toScreen;
    std::vector<Cost> toMenu;
    std::vector<Cost> idle;
    for (int round = 0; round < 21; ++round) {
        toScreen.push_back(fadeAfter(window, "BodyTile"));
        idle.push_back(idleFrames(window, toScreen.back().frames));
        toMenu.push_back(fadeAfter(window, "BackButton"));
    }
    std::printf("platform: %s, %d logical processors\n",
                QGuiApplication::platformName().toUtf8().constData(),
                int(sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("%-34s %8s %10s %10s %12s %10s\n", "median of 21", "frames", "CPU ms", "wall ms",
                "CPU ms/frame", "wake-ups");
    report("idle window, same frames", idle);
    report("fade: main menu -> body screen", toScreen);
    report("fade: body screen -> main menu", toMenu);
    return 0;
}
