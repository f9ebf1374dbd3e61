#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

namespace calculators {

// Draws the shown body mass index on a scale of the seven verdict bands: the scale is split into
// seven equal bands and the marker stands inside the band of the index, at its place between the
// band's bounds, as a share of the scale's width, so it keeps its place when the window resizes.
// It follows the index label, so a calculation that stops leaves it where it was.
class BodyMassIndexScale : public ui::Component {
public:
    // The label that shows the index, in the current number format.
    ui::RefTo<ui::TextLabel> IndexText;
    // The object moved along the scale, a child of the object whose width the seven bands share;
    // hidden while the label holds no number.
    ui::Ref Marker;

    // Moves the marker to the index the label shows.
    void Refresh();

    static const ui::ComponentType& type();
};

// Where an index stands on the scale, from 0 (left end) to 1 (right end); the ends also take the
// values beyond them.
[[nodiscard]] float scalePosition(float index);

} // namespace calculators
