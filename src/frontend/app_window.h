#pragma once

#include "frontend/qt_text_metrics.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>
#include <memory>

namespace launch {
class PlatformServices;
}

namespace ui {
class ComponentRegistry;
}

namespace frontend {

class BundledFonts;
class PictureProvider;
class SceneView;
class WindowedApp;

// The app's window, titled "Vitanor" with the app's icon: the scene view filling the window, the
// scenes shown in it, and the QML engine with the picture provider, made once the launch's frames
// have stopped (or when a look needs it before). Needs a QGuiApplication; the app's fonts should be
// loaded before, or be given.
class AppWindow {
public:
    // The window starts at `size` logical pixels (not yet shown). `fonts`, when given, are still
    // loading: they are used once the view is made and before the window is, as a window that
    // sees the font database change lays out all its text again at its first frame.
    AppWindow(launch::PlatformServices& services, const ui::ComponentRegistry& registry, QSize size,
              BundledFonts* fonts = nullptr);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    QQuickWindow& window() { return *m_window; }
    SceneView& view() { return *m_view; }
    WindowedApp& app() { return *m_app; }

private:
    // The QML engine, made at its first use (the first frame needs none).
    QQmlEngine& engine();

    std::unique_ptr<PictureProvider> m_unsharedPictures; // until the engine takes it
    PictureProvider* m_pictures;
    std::unique_ptr<QQmlEngine> m_engine;
    QtTextMetrics m_metrics;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<SceneView> m_view;
    std::unique_ptr<WindowedApp> m_app;
    QTimer m_settled;                     // runs out when the frames have stopped
    QMetaObject::Connection m_frameWatch; // restarts it at each frame until then
};

} // namespace frontend
