#include "calculators/components.h"

#include "calculators/body_mass_index_calculator.h"
#include "calculators/body_mass_index_scale.h"
#include "calculators/decimal_point_input.h"
#include "calculators/number_slider.h"

namespace calculators {

void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<BodyMassIndexClcScnMngr>();
    registry.add<BodyMassIndexScale>();
    registry.add<DecimalPointInput>();
    registry.add<NumberSlider>();
}

} // namespace calculators
