#pragma once

#include "data/portions.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/ref_to.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace calculators {

// The household portions of one food or dish in a dropdown beside a mass field: choosing one
// writes its grams into the field, as if typed, and the dropdown goes back to its prompt so that
// the same portion can be chosen again. The portions file is read once per scene, at the first
// food or dish a list shows, and shared by the lists of the food and dish screens; without it, or
// for a food without portions, the dropdown says so and refuses the user.
class PortionList : public ui::Component {
public:
    // Option 0 is the prompt; the portions follow.
    ui::RefTo<ui::Dropdown> PortionDropDown;
    // Where a chosen portion's grams go.
    ui::RefTo<ui::InputField> MassInput;

    // Offers the portions of the food named `name`.
    void showFoodPortions(std::string_view name);
    // Offers the portions of the dish named `name`.
    void showDishPortions(std::string_view name);
    // Bound to the dropdown's change: writes the grams of portion `Value` (1 for the first).
    void Chosen(std::int32_t Value);

    static const ui::ComponentType& type();

private:
    const data::PortionCollection* collection();
    void show(const std::vector<data::Portion>* portions);

    std::vector<data::Portion> shown_;
};

} // namespace calculators
