#include "entry/entry.h"
#include "frontend/run_windowed.h"
#include "program/all_components.h"
#include "ui/registry.h"

int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    return entry::run(argc, argv, registry, frontend::runWindowed);
}
