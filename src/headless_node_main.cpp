#include "entry/entry.h"
#include "program/all_components.h"
#include "ui/registry.h"

#include <iostream>

// The headless driver under node: the desktop program's command line, without a window.
int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    return entry::run(argc, argv, registry, [](const auto&, auto&, const auto&, const auto&) {
        std::cerr << "vitanor: this build runs only with --headless\n";
        return 2;
    });
}
