/*
 * Carries a start of the program from its arguments to an exit code: it parses them, answers help
 * and version requests, builds the services and hands over to the headless or the windowed runner.
 * A refused command line gives 2, services that cannot be made give 1, and otherwise the runner's
 * result is returned.
 */
#include "launch/entry.h"

#include "headless/headless_run.h"
#include "launch/platform_services.h"

#include <iostream>

namespace launch {

int run(int argc, char** argv, const ui::ComponentRegistry& registry,
        const WindowedRunner& runWindowed) {
    const CommandLine commandLine =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<ShowHelp>(commandLine)) {
        std::cout << usage();
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(commandLine)) {
        std::cout << "vitanor " << VITANOR_VERSION << '\n';
        return 0;
    }
    if (const auto* error = std::get_if<CommandLineError>(&commandLine)) {
        std::cerr << "vitanor: " << error->message << "\n\n" << usage();
        return 2;
    }
    // The other three alternatives have returned by now, so this get cannot throw.
    const Options& options = std::get<Options>(commandLine);
    auto made = PlatformServices::fromOptions(options, executableFolder(argv[0]));
    if (!made) {
        std::cerr << "vitanor: " << made.error().message << '\n';
        return 1;
    }
    PlatformServices& services = *made.value();
    if (options.headless) {
        return headless::runHeadless(options, services, registry, std::cout, std::cerr);
    }
    return runWindowed(options, services, registry);
}

} // namespace launch
