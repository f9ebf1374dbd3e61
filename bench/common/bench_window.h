#pragma once

#include "frontend/app_window.h"
#include "frontend/fonts.h"
#include "launch/platform_services.h"
#include "ui/registry.h"

#include <QGuiApplication>
#include <filesystem>
#include <string>

namespace ui {
class Scene;
class SceneObject;
} // namespace ui

namespace bench {

// The main scene in a real 420x860 window that Qt's software renderer draws (offscreen unless
// QT_QPA_PLATFORM names another platform), with a settings store of its own that goes with it:
// what the benchmarks of the window's own costs measure in.
class BenchWindow final {
public:
    // Opens the main scene and shows the window; `program` names the benchmark in messages.
    // The benchmark stops when the scene does not open.
    explicit BenchWindow(const char* program);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    frontend::AppWindow& app() { return m_app; }
    ui::Scene& scene();
    // The object named `name`; the benchmark stops when there is none.
    ui::SceneObject& named(const char* name);
    // 1/60 s of scene time, then waits until the window has drawn it.
    void frame();

private:
    // What must be set before the application object exists.
    struct Platform {
        Platform();
    };

    std::string m_program;
    Platform m_platform;
    int m_argc = 1;
    char* m_argv[2];
    QGuiApplication m_application;
    std::filesystem::path m_store;
    launch::PlatformServices m_services;
    ui::ComponentRegistry m_registry;
    bool m_registered; // the components registered before the window takes the registry
    frontend::BundledFonts m_fonts;
    frontend::AppWindow m_app;
};

// The processor time of every thread of the process so far, user and system, in milliseconds.
double processCpuMs();

} // namespace bench
