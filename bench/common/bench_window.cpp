/*
 * Runs the main scene in a Qt window that a caller steps one frame at a time. Construction
 * prepares the platform, opens the scene and shows the window; after that, each frame() moves the
 * scene on, then blocks in a local event loop. A failed opening or lookup prints to stderr and
 * exits with status 1.
 */
#include "common/bench_window.h"

#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "platform/number_format.h"
#include "program/all_components.h"
#include "ui/scene.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {

const std::filesystem::path resources{VITANOR_RESOURCE_DIR};

} // namespace

BenchWindow::Platform::Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    frontend::useOwnFontConfiguration(resources / "fonts");
}

// Members initialize in declaration order: m_argv points into m_program, and the comma expression
// lets m_registered fill m_registry before m_app receives it.
BenchWindow::BenchWindow(const char* program)
    : m_program(program), m_argv{m_program.data(), nullptr}, m_application(m_argc, m_argv),
      m_store(std::filesystem::temp_directory_path() /
              (m_program + "-" + std::to_string(getpid()))),
      m_services(platform::NumberFormat::invariant(), resources, m_store),
      m_registered((program::registerAllComponents(m_registry), true)),
      m_fonts(resources / "fonts"), m_app(m_services, m_registry, QSize(420, 860), &m_fonts) {
    if (!m_app.app().open("Main")) {
        std::fprintf(stderr, "%s: the main scene does not open\n", program);
        std::exit(1);
    }
    m_app.window().show();
}

BenchWindow::~BenchWindow() {
    // With an error code, a failed removal is dropped instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(m_store, ignored);
}

ui::Scene& BenchWindow::scene() {
    return *m_app.app().scene();
}

ui::SceneObject& BenchWindow::named(const char* name) {
    ui::SceneObject* object = scene().root().findDescendant(name);
    if (object == nullptr) {
        std::fprintf(stderr, "%s: no %s\n", m_program.c_str(), name);
        std::exit(1);
    }
    return *object;
}

void BenchWindow::frame() {
    m_app.view().runFrame(1.0 / 60.0);
    QEventLoop loop;
    QObject::connect(&m_app.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // Ends the wait after one second if no frame is swapped; with the loop as context, a late
    // timer dies with it.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    m_app.window().update();
    loop.exec();
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // For example, 1 s and 500,000 µs give 1000 + 500 = 1500 ms.
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace bench
