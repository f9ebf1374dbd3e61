#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace frontend {

// The start-up benchmark sets VITANOR_FIRST_FRAME_PROBE: the window's first frame on screen then
// prints "first-frame" on standard output and ends the program, so that the benchmark can time
// the start and read the peak memory. Without the variable nothing happens. Header-only so that
// the benchmark's empty window uses the very same probe.
//
// With VITANOR_OPEN_SCREEN_PROBE naming an object too, the probe then presses it through
// `press` (false when there is no such object), and the next frame on screen prints
// "screen-frame" and ends the program: the benchmark times opening a screen for the first time.
inline void installFirstFrameProbe(QQuickWindow& window,
                                   std::function<bool(const char* object)> press = {}) {
    if (std::getenv("VITANOR_FIRST_FRAME_PROBE") == nullptr) {
        return;
    }
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, press = std::move(press)] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            const char* object = std::getenv("VITANOR_OPEN_SCREEN_PROBE");
            if (object == nullptr || *object == '\0') {
                QCoreApplication::exit(0);
                return;
            }
            if (!press || !press(object)) {
                std::fprintf(stderr, "vitanor: the probe cannot press %s\n", object);
                QCoreApplication::exit(1);
                return;
            }
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window,
                [] {
                    std::fputs("screen-frame\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
}

} // namespace frontend
