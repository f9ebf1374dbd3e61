/*
 * Checks that Show copies the text of the dropdown's current option into a label, and leaves the
 * label alone when the index has no option.
 */
#include "calculators/chosen_option_text.h"
#include "test_world.h"
#include "ui/dropdown.h"
#include "ui/text_label.h"

#include <gtest/gtest.h>

namespace {

TEST(ChosenOptionText, ShowsTheChosenOptionAndKeepsItsTextWhenTheIndexNamesNone) {
    ui::test::TestWorld world;
    auto& levels = world.add("Levels");
    auto& dropdown = levels.addElement<ui::Dropdown>();
    dropdown.addOption("Az hərəkətli (oturaq iş, idman yoxdur)");
    dropdown.addOption("Orta aktiv (həftədə 3–5 gün məşq)");
    auto& line = world.add("Line");
    line.addElement<ui::TextLabel>().setText("laid out");
    auto& shown = line.addComponent<calculators::ChosenOptionText>();
    shown.Options = levels.ref();
    shown.Text = line.ref();

    // The label still reads "laid out" here, so the expected text can come from Show alone.
    dropdown.setValueSilently(1);
    world.scene.runEvent([&] { shown.Show(); });
    EXPECT_EQ(line.text()->text(), "Orta aktiv (həftədə 3–5 gün məşq)");

    // Two options take indices 0 and 1, so 2 is one past the end.
    dropdown.setValueSilently(2);
    world.scene.runEvent([&] { shown.Show(); });
    EXPECT_EQ(line.text()->text(), "Orta aktiv (həftədə 3–5 gün məşq)");
}

} // namespace
