#include "entry/entry.h"
#include "showcase_components.h"
#include "ui/registry.h"

#include <iostream>

// The program with the test scene's components instead of the system's, for the scenario tests.
int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    showcase::registerComponents(registry);
    return entry::run(argc, argv, registry,
                      [](const launch::Options&, launch::PlatformServices&,
                         const ui::ComponentRegistry&, const host::ScriptRunner&) {
                          std::cerr << "the scenario program runs only with --headless\n";
                          return 1;
                      });
}
