#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

namespace calculators {

// The body mass index calculator of the body screen: reads the texts of the height and weight
// inputs afresh at every calculation and overwrites the index and verdict labels. It keeps no
// state.
class BodyMassIndexClcScnMngr : public ui::Component {
public:
    // The text label of the height input, in centimetres.
    ui::RefTo<ui::TextLabel> HeightInput;
    // The text label of the weight input, in kilograms.
    ui::RefTo<ui::TextLabel> WeightInput;
    // Shows the index with two decimals.
    ui::RefTo<ui::TextLabel> BodyMassIndexText;
    // Shows the verdict sentence.
    ui::RefTo<ui::TextLabel> BodyMassResultText;

    // Computes the index and shows it with its verdict; an input that does not read as a number
    // (empty, letters, too large) stops it and both labels keep their text.
    void Calculate();

    static const ui::ComponentType& type();
};

} // namespace calculators
