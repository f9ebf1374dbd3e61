/*
 * Starts the program: registers the component types of every folder, then passes the registry and
 * the windowed runner to the launch code.
 */
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "entry/entry.h"
#include "frontend/run_windowed.h"
#include "ui/registry.h"

#include <iostream>

namespace {

// Every folder of components adds its types here.
void registerAllComponents(ui::ComponentRegistry& registry) {
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
}

} // namespace

int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    // Registration comes before run, which receives the registry as const.
    registerAllComponents(registry);
    return entry::run(argc, argv, registry, frontend::runWindowed);
}
