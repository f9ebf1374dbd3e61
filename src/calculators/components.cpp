#include "calculators/components.h"

#include "calculators/body_mass_index_calculator.h"
#include "calculators/body_mass_index_scale.h"
#include "calculators/number_slider.h"

namespace calculators {

void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<BodyMassIndexClcScnMngr>();
    registry.add<BodyMassIndexScale>();
    registry.add<NumberSlider>();
}

} // namespace calculators
