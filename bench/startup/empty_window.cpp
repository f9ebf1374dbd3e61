// The yardstick of the start-up benchmark: the smallest Qt Quick program that opens a window of the
// app's size, built with the same compiler, flags and Qt as vitanor.
#include "frontend/first_frame_probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 420; height: 860; visible: true; color: \"white\" }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) {
        return 1;
    }
    frontend::installFirstFrameProbe(*window);
    return QGuiApplication::exec();
}
