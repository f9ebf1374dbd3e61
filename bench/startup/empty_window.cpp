// The yardsticks of the start-up benchmark: the smallest Qt Quick program that opens a window of
// the app's size, and with --text the same window showing one line of text (the text engine's own
// floor), built with the same compiler, flags and Qt as vitanor.
#include "frontend/first_frame_probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstring>

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(text ? "import QtQuick\n"
                           "Window { width: 420; height: 860; visible: true; color: \"white\"\n"
                           "  Text { x: 16; y: 16; text: \"Vitanor\"; font.pixelSize: 20 } }"
                         : "import QtQuick\n"
                           "Window { width: 420; height: 860; visible: true; color: \"white\" }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) {
        return 1;
    }
    frontend::installFirstFrameProbe(*window);
    return QGuiApplication::exec();
}
