/*
 * Reads the index back from a label's text and turns it into a marker place and a chip's colour
 * and name. One parse feeds both, so they describe the same number. The label must already hold
 * the new index, written in the scene's number format, when Refresh runs.
 */
#include "calculators/body_mass_index_scale.h"

#include "calculators/body_mass_index.h"
#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calculators {

namespace {

// The bounds of the seven verdict bands; the outer two are open and shown from 12 and up to 45.
constexpr std::array<float, 8> bandBounds{12.0f, 16.0f, 18.5f, 25.0f, 30.0f, 35.0f, 40.0f, 45.0f};
constexpr float bandCount = static_cast<float>(bandBounds.size() - 1);

} // namespace

// An index of 27.5 lies halfway between 25 and 30, the fourth band, so it stands at (3 + 0.5) / 7
// = 0.5. A value on a bound gets the same place from either side: 25 ends the third band at 3 / 7,
// where the fourth begins.
float scalePosition(float index) {
    if (index <= bandBounds.front()) {
        return 0.0f;
    }
    for (std::size_t band = 1; band < bandBounds.size(); ++band) {
        const float upper = bandBounds[band];
        if (index <= upper) {
            const float lower = bandBounds[band - 1];
            const float within = (index - lower) / (upper - lower);
            return (static_cast<float>(band - 1) + within) / bandCount;
        }
    }
    // Reached above 45, and by not-a-number, which fails every comparison; Refresh has turned that
    // away before it calls.
    return 1.0f;
}

void BodyMassIndexScale::Refresh() {
    auto& marker = ui::require(Marker);
    const auto& text = IndexText->text();
    const auto index = platform::parseFloat(text, scene().environment().numberFormat);
    // Not-a-number has no band, so the one test below covers it and an unreadable label alike.
    const auto band = index ? bodyMassBand(*index) : std::nullopt;
    if (!band) {
        marker.setActive(false);
        Chip->object().setActive(false);
        return;
    }
    dressChip(*band);
    // Changes a copy and hands it back whole, so the rest of the anchoring is kept.
    auto anchoring = marker.rectTransform().anchoring;
    anchoring.horizontal.share = scalePosition(*index);
    marker.setAnchoring(anchoring);
    marker.setActive(true);
}

void BodyMassIndexScale::dressChip(BodyMassBand band) {
    const auto which = static_cast<std::size_t>(band);
    // The enum's value is the index into Bands, so the list must keep the enum's order. When the
    // band has no object or no image, the chip keeps its colour but still gets the name.
    const ui::SceneObject* bandObject = which < Bands.size() ? Bands[which].get() : nullptr;
    if (bandObject != nullptr && bandObject->image() != nullptr) {
        ui::Color tint = bandObject->image()->color();
        tint.a = ChipAlpha;
        Chip->setColor(tint);
    }
    BandName->setText(std::string(bodyMassBandName(band)));
    Chip->object().setActive(true);
}

const ui::ComponentType& BodyMassIndexScale::type() {
    using C = BodyMassIndexScale;
    static const auto table = ui::ComponentType::of<C>(
        "BodyMassIndexScale",
        {ui::field("IndexText", &C::IndexText), ui::field("Marker", &C::Marker),
         ui::field("Bands", &C::Bands), ui::field("Chip", &C::Chip),
         ui::field("ChipAlpha", &C::ChipAlpha), ui::field("BandName", &C::BandName)},
        {ui::operation("Refresh", &C::Refresh)});
    return table;
}

} // namespace calculators
