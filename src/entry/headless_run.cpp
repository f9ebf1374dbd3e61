#include "entry/headless_run.h"

#include "headless/driver.h"
#include "host/scene_runner.h"
#include "launch/command_line.h"
#include "platform/system_bars.h"
#include "ui/text_metrics.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace entry {

int runHeadless(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, std::ostream& out, std::ostream& err) {
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            err << "error: cannot read the script " << options.script->string() << '\n';
            return 1;
        }
        // libc++ (the web build's) reads a folder as an empty file; libstdc++ fails the read. The
        // driver then says the script cannot be read either way.
        std::error_code error;
        if (std::filesystem::is_directory(*options.script, error)) {
            script.setstate(std::ios::badbit);
        }
    }
    platform::RecordingSystemBars systemBars;
    ui::ApproximateTextMetrics textMetrics;
    host::SceneRunner scenes(registry, services, systemBars, textMetrics,
                             [&err](const std::string& message) { err << message << '\n'; });
    if (const auto opened = scenes.open(options.scene); !opened) {
        err << "error: " << opened.error().message << '\n';
        return 1;
    }
    const bool ok = !options.script || headless::Driver(scenes, out).run(script);
    out.flush();
    return ok ? 0 : 1;
}

} // namespace entry
