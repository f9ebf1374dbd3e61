#pragma once

#include "calculators/body_mass_index.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/image.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>
#include <vector>

namespace calculators {

// Draws the shown body mass index on a scale of the seven verdict bands: the scale is split into
// seven equal bands and the marker stands inside the band of the index, at its place between the
// band's bounds, as a share of the scale's width, so it keeps its place when the window resizes.
// It follows the index label, so a calculation that stops leaves it where it was. The chip of the
// verdict wears a tint of the index's band colour, taken from the scale, and the band's name.
class BodyMassIndexScale : public ui::Component {
public:
    // The label that shows the index, in the current number format.
    ui::RefTo<ui::TextLabel> IndexText;
    // The object moved along the scale, a child of the object whose width the seven bands share;
    // hidden while the label holds no number.
    ui::Ref Marker;
    // The seven band objects of the scale, from the lowest, each with an image of its colour.
    std::vector<ui::Ref> Bands;
    // The chip around the verdict: its image takes the band's colour at `ChipAlpha`; hidden while
    // the label holds no number.
    ui::RefTo<ui::Image> Chip;
    std::uint8_t ChipAlpha = 255;
    // The label in the chip that names the band.
    ui::RefTo<ui::TextLabel> BandName;

    // Moves the marker to the index the label shows and dresses the chip in its band.
    void Refresh();

    static const ui::ComponentType& type();

private:
    void dressChip(BodyMassBand band);
};

// Where an index stands on the scale, from 0 (left end) to 1 (right end); the ends also take the
// values beyond them.
[[nodiscard]] float scalePosition(float index);

} // namespace calculators
