#pragma once

#include "ui/color.h"
#include "ui/input_field.h"
#include "ui/ref.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"
#include "ui/toggle.h"

#include <vector>

namespace calculators {

// The parts of an activity row of the energy screen, found by kind and position among the row's
// shown objects, depth-first from the row itself. Each stops the operation when the row lacks it.

// The activity's name: the row's first plain text label.
ui::TextLabel& rowNameLabel(const ui::SceneObject& row);
// Whether the activity was done: the row's first toggle.
ui::Toggle& rowSwitch(const ui::SceneObject& row);
// The minutes spent, as text: the row's first input field.
ui::InputField& rowMinutes(const ui::SceneObject& row);
// The label whose colour shows the row's state: the first rich-text label under the row's third
// direct child (hidden children counted).
ui::RichTextLabel& rowHint(const ui::SceneObject& row);
// The row's second rich-text label, whose font size is set when a saved state is put back.
ui::RichTextLabel& rowSecondRichLabel(const ui::SceneObject& row);

// The hint label's colours: normal, and for a row switched on without minutes.
inline constexpr ui::Color hintNormalColor{50, 50, 50, 128};
inline constexpr ui::Color hintMissingColor{255, 0, 0, 128};
// The message of a row switched on without minutes.
inline constexpr const char* missingMinutesMessage = "Miqdarı daxil edin";

// The row check shared by the energy calculator and the button guard: takes the rows in order,
// paints each hint label, writes the message into `message` and answers whether the rows are
// filled consistently, that is no switched-on row lacks minutes and one switched-on row has them.
// A row switched on without minutes shows the message; any row with minutes clears it unless such
// a row came earlier; rows that are off and empty leave it alone. A row that is gone stops it.
bool checkActivityRows(const std::vector<ui::Ref>& rows, ui::Label& message);

} // namespace calculators
