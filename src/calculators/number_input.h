#pragma once

#include "ui/component.h"
#include "ui/component_type.h"

namespace calculators {

// The last check on a character typed into the input field of its own object, a number read in
// the invariant form. The field takes only its last check's answer, so this one keeps the refusal
// of the object's InputValidator; beyond that class of characters it refuses a sign that would
// not stand first and alone, and turns a decimal comma into a point: in the invariant form a
// comma is a group separator, and "70,5" kg, as Azerbaijani keyboards write it, would read as 705.
// It also holds the field to 64 characters, which every number the calculators read fits in.
class NumberInput : public ui::Component {
public:
    // Adds the check after the field's other checks.
    void start() override;

    static const ui::ComponentType& type();
};

} // namespace calculators
