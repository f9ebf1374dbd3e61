/*
 * Turns the command line into one of four outcomes: help, version, an error or options to run
 * with. Only the last makes the platform services, which then go to either the headless or the
 * windowed runner, whose result becomes the exit status.
 */
#include "entry/entry.h"

#include "entry/headless_run.h"
#include "headless/driver.h"
#include "launch/platform_services.h"

#include <iostream>

namespace entry {

int run(int argc, char** argv, const ui::ComponentRegistry& registry,
        const WindowedRunner& runWindowed) {
    // Leaves out argv[0], which is used below to find the program's folder, so argc must be at
    // least 1.
    const launch::CommandLine commandLine =
        launch::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<launch::ShowHelp>(commandLine)) {
        std::cout << launch::usage();
        return 0;
    }
    if (std::holds_alternative<launch::ShowVersion>(commandLine)) {
        std::cout << "vitanor " << VITANOR_VERSION << '\n';
        return 0;
    }
    if (const auto* error = std::get_if<launch::CommandLineError>(&commandLine)) {
        std::cerr << "vitanor: " << error->message << "\n\n" << launch::usage();
        return 2;
    }
    const launch::Options& options = std::get<launch::Options>(commandLine);
    auto made = launch::PlatformServices::fromOptions(options, launch::executableFolder(argv[0]));
    if (!made) {
        std::cerr << "vitanor: " << made.error().message << '\n';
        return 1;
    }
    // `made` owns the services and stays in scope until the chosen runner has returned.
    launch::PlatformServices& services = *made.value();
    if (options.headless) {
        return runHeadless(options, services, registry, std::cout, std::cerr);
    }
    return runWindowed(options, services, registry,
                       [](host::SceneRunner& scenes, std::istream& script) {
                           return headless::Driver(scenes, std::cout).run(script);
                       });
}

} // namespace entry
