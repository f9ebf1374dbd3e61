/*
 * Builds the one QGuiApplication of a test program and hands it out. Platform, renderer and font
 * configuration are settled before it is constructed, because they are read as Qt starts; the
 * bundled fonts are loaded after it, since Qt's font database needs an application. Only the first
 * call's options count.
 */
#include "test_application.h"

#include "frontend/fonts.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <filesystem>

namespace frontend::test {

QGuiApplication& application(ApplicationOptions options) {
    // Static, because QGuiApplication keeps a reference to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "vitanor_frontend_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [&options] {
        // The tests draw offscreen, with or without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        if (options.softwareRenderer) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        }
        const std::filesystem::path fonts = std::filesystem::path(VITANOR_RESOURCE_DIR) / "fonts";
        if (options.ownFontConfiguration) {
            frontend::useOwnFontConfiguration(fonts);
        }
        auto* created = new QGuiApplication(argc, argv);
        if (options.bundledFonts) {
            frontend::loadBundledFonts(fonts);
        }
        return created;
    }();
    return *app;
}

} // namespace frontend::test
