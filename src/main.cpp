#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "launch/entry.h"
#include "ui/registry.h"

#include <iostream>

namespace {

// Every folder of components adds its types here.
void registerAllComponents(ui::ComponentRegistry& registry) {
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
}

// The windowed mode, until the Qt front end provides it.
int runWindowed(const launch::Options&, launch::PlatformServices&, const ui::ComponentRegistry&) {
    std::cerr << "vitanor: the windowed mode is not built; run with --headless\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    registerAllComponents(registry);
    return launch::run(argc, argv, registry, runWindowed);
}
