#pragma once

#include "platform/number_format.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <optional>
#include <string>

namespace calculators {

// The sentence that gives the weights of the normal band for a height in centimetres, the limits
// at an index of 18.5 and of 25 with one decimal in `format`: "Boyunuz üçün normal çəki:
// 54,7–74,0 kq". None for a height that is not a positive finite number.
[[nodiscard]] std::optional<std::string> normalWeightText(float heightCm,
                                                          const platform::NumberFormat& format);

// Shows the normal weights for the typed height under the body mass index; the sentence is hidden
// while the height does not read as a positive number.
class NormalWeightRange : public ui::Component {
public:
    // The label that shows the typed height.
    ui::RefTo<ui::TextLabel> HeightInput;
    // The label that shows the sentence; its object is shown and hidden with it.
    ui::RefTo<ui::TextLabel> RangeText;

    // Writes the sentence for the height the label shows, or hides it.
    void Refresh();

    static const ui::ComponentType& type();
};

} // namespace calculators
