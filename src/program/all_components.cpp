/*
 * Passes one registry to each component folder in turn: app first, then calculators, then
 * articles.
 */
#include "program/all_components.h"

#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"

namespace program {

void registerAllComponents(ui::ComponentRegistry& registry) {
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
}

} // namespace program
