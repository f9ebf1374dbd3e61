/*
 * Opens the script before anything else, so an unreadable one ends the run with status 1 before a
 * scene is loaded, then reduces the outcome to an exit status.
 */
#include "headless/headless_run.h"

#include "headless/driver.h"
#include "launch/command_line.h"

#include <fstream>
#include <ostream>

namespace headless {

int runHeadless(const launch::Options& options, launch::PlatformServices& services,
                const ui::ComponentRegistry& registry, std::ostream& out, std::ostream& err) {
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            err << "error: cannot read the script " << options.script->string() << '\n';
            return 1;
        }
    }
    Driver driver(registry, services, out, err);
    if (!driver.open(options.scene)) {
        return 1;
    }
    // Without a script the run succeeds here, and the stream, which was never opened, is not read.
    const bool ok = !options.script || driver.run(script);
    out.flush();
    return ok ? 0 : 1;
}

} // namespace headless
