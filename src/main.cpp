#include "frontend/run_windowed.h"
#include "launch/entry.h"
#include "program/all_components.h"
#include "ui/registry.h"

int main(int argc, char** argv) {
    ui::ComponentRegistry registry;
    program::registerAllComponents(registry);
    return launch::run(argc, argv, registry, frontend::runWindowed);
}
