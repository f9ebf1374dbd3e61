#pragma once

#include "ui/component.h"
#include "ui/component_type.h"

namespace calculators {

// Turns a typed decimal comma into a point in the input field on its own object. Typed numbers
// are read in the invariant format, where a comma is a group separator: in Azerbaijani, whose
// keyboards offer a decimal comma, "70,5" kg would otherwise read as 705 kg.
class DecimalPointInput : public ui::Component {
public:
    // Adds the conversion after the field's other character checks.
    void start() override;

    static const ui::ComponentType& type();
};

} // namespace calculators
