#include "frontend/run_windowed.h"

#include "frontend/app_window.h"
#include "frontend/first_frame_probe.h"
#include "frontend/fonts.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/command_line.h"
#include "launch/platform_services.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdlib>
#include <iostream>

namespace frontend {

namespace {

constexpr int defaultWidth = 420;
constexpr int defaultHeight = 860;

// Settings Qt reads when the application object is made.
void prepareQt(const launch::Options& options) {
    if (options.screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (options.scale) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*options.scale));
    }
    if (options.screenshot) {
        // The same pictures with and without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

int saveScreenshot(QQuickWindow& window, SceneView& view, const launch::Options& options) {
    view.runFrame(options.screenshotAfterSeconds.value_or(0));
    const QImage image = window.grabWindow();
    const QString file = QString::fromStdString(options.screenshot->string());
    if (image.isNull() || !image.save(file, "PNG")) {
        std::cerr << "vitanor: cannot save the screenshot to " << options.screenshot->string()
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int runWindowed(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry) {
    prepareQt(options);
    int argc = 1;
    char name[] = "vitanor";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vitanor"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vitanor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vitanor"));

    const std::filesystem::path& resources = services.resources().root();
    loadBundledFonts(resources / "fonts");

    AppWindow appWindow(services, registry,
                        options.size ? QSize(options.size->width, options.size->height)
                                     : QSize(defaultWidth, defaultHeight));
    QQuickWindow& window = appWindow.window();
    SceneView& view = appWindow.view();
    if (!appWindow.app().open(options.scene)) {
        return 1;
    }
    installFirstFrameProbe(window);
    window.show();
    view.forceActiveFocus();
    if (options.screenshot) {
        return saveScreenshot(window, view, options);
    }
    return QGuiApplication::exec();
}

} // namespace frontend
