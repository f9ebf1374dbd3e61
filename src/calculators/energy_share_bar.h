#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>

namespace calculators {

// A bar of where the energy of some totals comes from (energySharesOf): protein, fat and
// carbohydrate side by side, each with its percentage in a label. The bar is a row of equal
// cells, made at start under `Bar` (whose layout should share its width between its children),
// and each nutrient colours as many cells as its share, so the picture keeps its proportions at
// any width without layout of its own.
class EnergyShareBar : public ui::Component {
public:
    ui::Ref Bar;
    std::int32_t CellCount = 50;
    ui::Color ProteinColour;
    ui::Color FatColour;
    ui::Color CarbohydrateColour;
    // The colour of the cells while there is no energy to show.
    ui::Color EmptyColour;
    ui::RefTo<ui::TextLabel> ProteinShareText;
    ui::RefTo<ui::TextLabel> FatShareText;
    ui::RefTo<ui::TextLabel> CarbohydrateShareText;

    // Makes the cells and shows no energy.
    void start() override;
    // Draws the shares of these amounts in grams.
    void show(float proteinGrams, float fatGrams, float carbohydrateGrams);
    // Draws no energy: empty cells and every percentage 0.
    void clear();

    static const ui::ComponentType& type();
};

} // namespace calculators
