/*
 * Checks how the energy of protein, fat and carbohydrate is divided into whole parts, first as
 * percentages and then as coloured cells on a bar. The table test passes the shares from
 * energySharesOf to apportion; the bar test builds a small scene, starts it and reads back the
 * cells and labels after show.
 */
#include "calculators/energy_share.h"
#include "calculators/energy_share_bar.h"
#include "test_world.h"
#include "ui/scene.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Macros {
    const char* what;
    float protein, fat, carbohydrate;
    std::array<int, 3> percents;
};

const Macros macros[] = {
    {"4, 9 and 4 kcal a gram", 10, 10, 10, {24, 53, 23}}, // 40, 90, 40 of 170 kcal
    {"the parts add up to 100", 1, 1, 1, {24, 53, 23}},
    {"equal energy", 9, 4, 9, {34, 33, 33}},
    {"fat only", 0, 5, 0, {0, 100, 0}},
    {"a negative amount counts as none", -10, 5, 5, {0, 69, 31}},
    {"no energy", 0, 0, 0, {0, 0, 0}},
};

TEST(EnergyShares, DivideTheEnergyOfProteinFatAndCarbohydrateInWholePercents) {
    for (const Macros& m : macros) {
        SCOPED_TRACE(m.what);
        const auto shares = calculators::energySharesOf(m.protein, m.fat, m.carbohydrate);
        // The parts must sum to 100. 10 g of each is 23.53, 52.94 and 23.53 percent; the floors
        // sum to 98, so fat gets one more and protein, level with carbohydrate, gets the other.
        EXPECT_EQ(calculators::apportion(shares, 100), m.percents);
    }
}

TEST(EnergyShareBar, ColoursCellsByShareAndWritesThePercentages) {
    ui::test::TestWorld world;
    auto& bar = world.add("Bar");
    auto& holder = world.add("Shares");
    auto& component = holder.addComponent<calculators::EnergyShareBar>();
    component.Bar = bar.ref();
    component.CellCount = 10;
    component.ProteinColour = {1, 0, 0, 255};
    component.FatColour = {2, 0, 0, 255};
    component.CarbohydrateColour = {3, 0, 0, 255};
    component.EmptyColour = {9, 9, 9, 40};
    std::array<ui::TextLabel*, 3> labels{};
    std::array<ui::RefTo<ui::TextLabel>*, 3> fields{
        &component.ProteinShareText, &component.FatShareText, &component.CarbohydrateShareText};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto& object = world.add("Share" + std::to_string(i));
        labels[i] = &object.addElement<ui::TextLabel>();
        *fields[i] = object.ref();
    }
    world.scene.startShownComponents();
    // One digit per cell: the colours set above differ in red, so 1, 2, 3 and 9 tell the cells
    // apart.
    const auto cellColours = [&] {
        std::string reds;
        for (const ui::SceneObject* cell : bar.children()) {
            reds += std::to_string(cell->image()->color().r);
        }
        return reds;
    };
    EXPECT_EQ(cellColours(), "9999999999");
    EXPECT_EQ(labels[0]->text(), "Zülal 0%");

    component.show(10, 10, 10);
    // Ten cells split 2.35, 5.29 and 2.35; the floors leave one over, which goes to protein.
    EXPECT_EQ(cellColours(), "1112222233");
    EXPECT_EQ(labels[0]->text(), "Zülal 24%");
    EXPECT_EQ(labels[1]->text(), "Yağ 53%");
    EXPECT_EQ(labels[2]->text(), "Karbohidrat 23%");
}

} // namespace
