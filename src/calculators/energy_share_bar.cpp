/*
 * Shows how energy divides between three nutrients, as percentages in labels and as runs of
 * coloured cells. The cells are created once at start, and each later drawing only recolours them.
 * Clearing is a drawing with zero amounts, so there is a single drawing path. The shares are
 * worked out once per drawing and then split twice, into 100 for the labels and into the number of
 * cells for the bar.
 */
#include "calculators/energy_share_bar.h"

#include "calculators/energy_share.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <array>
#include <string>

namespace calculators {
namespace {

// In the order of energySharesOf; the label and colour arrays in show must keep the same order.
constexpr std::array<const char*, 3> nutrientNames{"Zülal", "Yağ", "Karbohidrat"};

} // namespace

void EnergyShareBar::start() {
    auto& bar = ui::require(Bar);
    for (std::int32_t i = 0; i < CellCount; ++i) {
        scene().createObject("EnergyCell" + std::to_string(i), bar).addElement<ui::Image>();
    }
    // Comes after the loop, since show colours only the cells that exist.
    clear();
}

void EnergyShareBar::show(float proteinGrams, float fatGrams, float carbohydrateGrams) {
    const auto shares = energySharesOf(proteinGrams, fatGrams, carbohydrateGrams);
    const auto percents = apportion(shares, 100);
    const std::array<const ui::RefTo<ui::TextLabel>*, 3> texts{&ProteinShareText, &FatShareText,
                                                               &CarbohydrateShareText};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        (*texts[i])->setText(std::string(nutrientNames[i]) + " " + std::to_string(percents[i]) +
                             "%");
    }
    const auto cells = ui::require(Bar).children();
    // Splitting by the children found, not by CellCount, makes the counts add up to the cells
    // walked below. Shares of 0.235, 0.529 and 0.235 over 50 cells give 12, 26 and 12.
    const auto counts = apportion(shares, static_cast<int>(cells.size()));
    const std::array<ui::Color, 3> colours{ProteinColour, FatColour, CarbohydrateColour};
    std::size_t nutrient = 0;
    int left = counts[0];
    for (ui::SceneObject* cell : cells) {
        // A loop, because a nutrient without cells must be passed over as well: counts 0, 50, 0
        // reach fat at the first cell. When all counts are 0 it runs past the last nutrient, and
        // every cell takes EmptyColour.
        while (nutrient < counts.size() && left == 0) {
            ++nutrient;
            left = nutrient < counts.size() ? counts[nutrient] : 0;
        }
        const bool coloured = nutrient < counts.size();
        ui::require(cell->image()).setColor(coloured ? colours[nutrient] : EmptyColour);
        left -= coloured ? 1 : 0;
    }
}

void EnergyShareBar::clear() {
    show(0, 0, 0);
}

const ui::ComponentType& EnergyShareBar::type() {
    using C = EnergyShareBar;
    static const auto table = ui::ComponentType::of<C>(
        "EnergyShareBar",
        {ui::field("Bar", &C::Bar), ui::field("CellCount", &C::CellCount),
         ui::field("ProteinColour", &C::ProteinColour), ui::field("FatColour", &C::FatColour),
         ui::field("CarbohydrateColour", &C::CarbohydrateColour),
         ui::field("EmptyColour", &C::EmptyColour),
         ui::field("ProteinShareText", &C::ProteinShareText),
         ui::field("FatShareText", &C::FatShareText),
         ui::field("CarbohydrateShareText", &C::CarbohydrateShareText)});
    return table;
}

} // namespace calculators
