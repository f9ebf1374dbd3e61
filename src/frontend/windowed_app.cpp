/*
 * Joins the shared scene host to a window's view: the host calls back to show a scene or run a
 * frame, a switch it asks for is queued on the event loop, and load errors go to standard error.
 */
#include "frontend/windowed_app.h"

#include "frontend/qt_text_metrics.h"
#include "frontend/scene_view.h"

#include <QTimer>
#include <iostream>

namespace frontend {

namespace {

void reportError(const std::string& message) {
    std::cerr << "vitanor: " << message << '\n';
}

} // namespace

// m_systemBars is declared before m_scenes, so it exists when the host receives it.
WindowedApp::WindowedApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services,
                         SceneView& view)
    : m_view(view), m_scenes(registry, services, m_systemBars, view.textMetrics(), reportError) {
    m_scenes.present(this);
}

WindowedApp::~WindowedApp() {
    // Taken back before the members go, so that the host does not hold a presenter that is being
    // destroyed.
    m_scenes.present(nullptr);
}

bool WindowedApp::open(std::string_view name) {
    if (const auto opened = m_scenes.open(name); !opened) {
        reportError(opened.error().message);
        return false;
    }
    return true;
}

void WindowedApp::setShown(bool shown) {
    m_scenes.present(shown ? this : nullptr);
}

void WindowedApp::show(ui::Scene* scene) {
    m_view.setScene(scene);
}

void WindowedApp::runFrame(double seconds) {
    m_view.runFrame(seconds);
}

void WindowedApp::switchRequested() {
    // Outside the event that asked, so that nothing of the old scene runs after it is gone.
    QTimer::singleShot(0, &m_lifetime, [this] {
        if (const auto switched = m_scenes.switchScenes(); !switched) {
            reportError(switched.error().message);
        }
    });
}

} // namespace frontend
