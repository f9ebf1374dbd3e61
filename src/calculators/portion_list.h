#pragma once

#include "data/portions.h"
#include "data/records.h"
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
// the same portion can be chosen again. The portions are in one file per food category and one
// for the dishes; each is read once per scene, when a list first shows a food of its category or
// a dish, and shared by the lists of the food and dish screens. Without the file, or for a food
// without portions, the dropdown says so and refuses the user.
class PortionList : public ui::Component {
public:
    // Option 0 is the prompt; the portions follow.
    ui::RefTo<ui::Dropdown> PortionDropDown;
    // Where a chosen portion's grams go.
    ui::RefTo<ui::InputField> MassInput;

    // Offers the portions of the food named `name` in `category`.
    void showFoodPortions(const data::CategoryPath& category, std::string_view name);
    // Offers the portions of the dish named `name`.
    void showDishPortions(std::string_view name);
    // Bound to the dropdown's change: writes the grams of portion `Value` (1 for the first).
    void Chosen(std::int32_t Value);

    static const ui::ComponentType& type();

private:
    // The portions file at `path`, read at its first use in the scene; nullptr when it cannot be
    // read.
    const data::PortionCollection* file(std::string_view path);
    void show(const std::vector<data::Portion>* portions);

    std::vector<data::Portion> m_shown;
};

} // namespace calculators
