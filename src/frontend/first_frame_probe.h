#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace frontend {

// What the start-up benchmark asks of a window through the environment (nothing is done without
// VITANOR_FIRST_FRAME_PROBE). Header-only so that the benchmark's yardstick windows use the very
// same probe.
struct FirstFrameProbe {
    // How much of what the user came for the frame just drawn shows, from 0 (nothing) to 1: for
    // the app, the opacity at which the object that VITANOR_FIRST_FRAME_PROBE names is drawn (0
    // while it is hidden). Without it the first frame shows all.
    std::function<float()> contentOpacity;
    // Presses the named object (false when there is no such object).
    std::function<bool(const char* object)> press;
};

// The window's first frame on screen prints "first-frame"; the first frame that shows the content
// (the same one for a window without content) prints "content-frame OPACITY". With
// VITANOR_FIRST_FRAME_SEEN giving an opacity, the first frame that shows the content at least that
// opaque, the first a person makes out in a fade, prints "seen-frame OPACITY" too (on the same
// frame when it is opaque enough already). With VITANOR_FIRST_FRAME_PICTURE naming a file, the
// last of these frames is saved there. The program then ends, so that the benchmark can time the
// start and read the peak memory.
//
// With VITANOR_OPEN_SCREEN_PROBE naming an object, the probe presses it instead once the content
// is shown, and the next frame on screen prints "screen-frame" and ends the program: the benchmark
// times opening a screen for the first time.
inline void installFirstFrameProbe(QQuickWindow& window, FirstFrameProbe probe = {}) {
    if (std::getenv("VITANOR_FIRST_FRAME_PROBE") == nullptr) {
        return;
    }
    const auto say = [](const char* line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [say] { say("first-frame\n"); },
        Qt::SingleShotConnection);
    const char* seen = std::getenv("VITANOR_FIRST_FRAME_SEEN");
    const double seenOpacity = seen != nullptr ? std::atof(seen) : 0.0;
    const auto connection = std::make_shared<QMetaObject::Connection>();
    const auto contentShown = std::make_shared<bool>(false);
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, probe, say, connection, contentShown, seen, seenOpacity] {
            const double opacity =
                probe.contentOpacity ? static_cast<double>(probe.contentOpacity()) : 1.0;
            if (opacity <= 0) {
                return;
            }
            if (!*contentShown) {
                std::printf("content-frame %.2f\n", opacity);
                std::fflush(stdout);
                *contentShown = true;
            }
            if (seen != nullptr) {
                if (opacity < seenOpacity) {
                    return;
                }
                std::printf("seen-frame %.2f\n", opacity);
                std::fflush(stdout);
            }
            QObject::disconnect(*connection);
            if (const char* picture = std::getenv("VITANOR_FIRST_FRAME_PICTURE")) {
                window.grabWindow().save(QString::fromLocal8Bit(picture));
            }
            const char* object = std::getenv("VITANOR_OPEN_SCREEN_PROBE");
            if (object == nullptr || *object == '\0') {
                QCoreApplication::exit(0);
                return;
            }
            if (!probe.press || !probe.press(object)) {
                std::fprintf(stderr, "vitanor: the probe cannot press %s\n", object);
                QCoreApplication::exit(1);
                return;
            }
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window,
                [say] {
                    say("screen-frame\n");
                    QCoreApplication::exit(0);
                },
                Qt::SingleShotConnection);
        });
}

} // namespace frontend
