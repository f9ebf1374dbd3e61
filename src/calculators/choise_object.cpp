/*
 * Ties an activity row's minutes to its switch by inverting the new switch value into the
 * read-only flag of the field that rowMinutes finds.
 */
#include "calculators/choise_object.h"

#include "calculators/activity_row.h"

namespace calculators {

void ChoiseObject::Selected(bool newValue) {
    rowMinutes(object()).setReadOnly(!newValue);
}

const ui::ComponentType& ChoiseObject::type() {
    using C = ChoiseObject;
    static const auto table =
        ui::ComponentType::of<C>("ChoiseObject", {}, {ui::operation("Selected", &C::Selected)});
    return table;
}

} // namespace calculators
