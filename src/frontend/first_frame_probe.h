#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

namespace frontend {

// The start-up benchmark sets VITANOR_FIRST_FRAME_PROBE: the window's first frame on screen then
// prints "first-frame" on standard output and ends the program, so that the benchmark can time
// the start and read the peak memory. Without the variable nothing happens. Header-only so that
// the benchmark's empty window uses the very same probe.
inline void installFirstFrameProbe(QQuickWindow& window) {
    if (std::getenv("VITANOR_FIRST_FRAME_PROBE") == nullptr) {
        return;
    }
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

} // namespace frontend
