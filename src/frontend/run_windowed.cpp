#include "frontend/run_windowed.h"

#include "frontend/app_window.h"
#include "frontend/first_frame_probe.h"
#include "frontend/fonts.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/command_line.h"
#include "launch/platform_services.h"
#include "launch/screen_size.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace frontend {

namespace {

// Settings Qt reads when the application object is made.
void prepareQt(const launch::Options& options) {
    // A platform the user has already chosen is kept.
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
    // Keeps a fractional scale such as 1.5 as it is instead of rounding it to a whole factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// Needs options.screenshot to be set, as it is dereferenced unchecked. grabWindow returns the
// picture directly, so this path never enters the event loop.
bool savePicture(QQuickWindow& window, SceneView& view, const launch::Options& options) {
    window.show();
    view.runFrame(options.screenshotAfterSeconds.value_or(launch::defaultScreenshotAfterSeconds));
    const QImage image = window.grabWindow();
    const QString file = QString::fromStdString(options.screenshot->string());
    if (image.isNull() || !image.save(file, "PNG")) {
        std::cerr << "vitanor: cannot save the screenshot to " << options.screenshot->string()
                  << '\n';
        return false;
    }
    return true;
}

// With a script, `runScript` acts on the scenes first, unseen and laid out on the phone screen as
// in headless mode but with the window's text metrics and system bars; the window then shows the
// scene the script led to.
int screenshot(AppWindow& appWindow, const launch::Options& options,
               const host::ScriptRunner& runScript) {
    SceneView& view = appWindow.view();
    WindowedApp& app = appWindow.app();
    if (!options.script) {
        // A scene that fails to open ends with status 1 before anything is saved.
        return app.open(options.scene) && savePicture(appWindow.window(), view, options) ? 0 : 1;
    }
    std::ifstream script(*options.script);
    if (!script) {
        std::cerr << "vitanor: cannot read the script " << options.script->string() << '\n';
        return 1;
    }
    app.setShown(false);
    if (const auto opened = app.scenes().open(options.scene); !opened) {
        std::cerr << "error: " << opened.error().message << '\n';
        return 1;
    }
    // A script that fails does not stop the screenshot: the picture is still saved, but the status
    // is 1.
    const bool scriptRan = runScript(app.scenes(), script);
    app.setShown(true);
    const bool saved = savePicture(appWindow.window(), view, options);
    return scriptRan && saved ? 0 : 1;
}

// The size asked for with --size; else the phone screen's, made smaller where the screen's free
// area is smaller (a high scale on a small screen) so that the whole window is on screen. A
// picture is always of the phone screen's size.
// The opacity `object` is drawn with: the product of its own and its ancestors', 0 when hidden.
float drawnOpacity(const ui::SceneObject& object) {
    float opacity = object.activeInHierarchy() ? 1.0f : 0.0f;
    for (const ui::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        opacity *= at->overlay().opacity;
    }
    return opacity;
}

QSize windowSize(const launch::Options& options) {
    if (options.size) {
        return QSize(options.size->width, options.size->height);
    }
    ui::Size available{};
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && !options.screenshot) {
        const QSize area = screen->availableSize();
        available = {static_cast<float>(area.width()), static_cast<float>(area.height())};
    }
    const ui::Size size = launch::fitWindow(launch::phoneScreenSize, available);
    return QSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

// The window's life, from the scene's load to the window's end.
int show(const launch::Options& options, launch::PlatformServices& services,
         const ui::ComponentRegistry& registry, const host::ScriptRunner& runScript) {
    BundledFonts fonts(services.resources().root() / "fonts");
    AppWindow appWindow(services, registry, windowSize(options), &fonts);
    if (options.screenshot) {
        return screenshot(appWindow, options, runScript);
    }
    if (!appWindow.app().open(options.scene)) {
        return 1;
    }
    const auto named = [&appWindow](const char* name) -> ui::SceneObject* {
        ui::Scene* scene = appWindow.app().scene();
        return scene != nullptr ? scene->root().findDescendant(name) : nullptr;
    };
    installFirstFrameProbe(appWindow.window(),
                           {.contentOpacity =
                                [named] {
                                    const ui::SceneObject* content =
                                        named(std::getenv("VITANOR_FIRST_FRAME_PROBE"));
                                    return content != nullptr ? drawnOpacity(*content) : 1.0f;
                                },
                            .press =
                                [&appWindow, named](const char* name) {
                                    ui::SceneObject* object = named(name);
                                    if (object == nullptr || !ui::click(*object)) {
                                        return false;
                                    }
                                    appWindow.view().requestFrame();
                                    return true;
                                }});
    appWindow.window().show();
    appWindow.view().forceActiveFocus();
    return QGuiApplication::exec();
}

// Qt ends the program with an abort when its platform finds no display server; say so in a
// line instead. Only the two platforms that need a server are checked: any other that is asked
// for (offscreen, a framebuffer) is left to Qt.
bool displayMissing() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty()) {
        return !x11 && !wayland;
    }
    if (platform.startsWith("xcb")) {
        return !x11;
    }
    if (platform.startsWith("wayland")) {
        return !wayland;
    }
    return false;
}

} // namespace

int runWindowed(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, const host::ScriptRunner& runScript) {
    prepareQt(options);
    if (displayMissing()) {
        std::cerr << "vitanor: ekran tapılmadı, --headless və --screenshot ekransız işləyir / no "
                     "display found; --headless and --screenshot work without one\n";
        return 1;
    }
    useOwnFontConfiguration(services.resources().root() / "fonts");
    int argc = 1;
    char name[] = "vitanor";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vitanor"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vitanor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vitanor"));

    const int status = show(options, services, registry, runScript);
    // The window hands parts of its scene graph to the event loop to delete; let it finish.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace frontend
