/*
 * Checks the actions behind the editing keys: stepping the caret, extending or collapsing a
 * selection, selecting all and reading the selected text. Positions count characters, from 0
 * before the first to 7 after the last of the fixture's text. A selection is an anchor that stays
 * and a caret that moves, equal when nothing is selected. The actions take the SceneObject, and
 * the result is read from its InputField.
 */
#include "test_world.h"
#include "ui/input_actions.h"
#include "ui/input_field.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A field holding "Çəki 81" (7 characters, 9 bytes), the selection running from `anchor` to
// `caret` as the user left it.
struct FieldFixture {
    test::TestWorld world;
    SceneObject& object = world.add("Weight");
    InputField& field = object.addElement<InputField>();

    FieldFixture(std::size_t anchor, std::size_t caret) {
        field.setTextSilently("Çəki 81");
        // A plain move puts anchor and caret in one place; the extending move then shifts the
        // caret alone, so a caret below the anchor makes a backward selection.
        field.moveCaret(anchor);
        field.moveCaret(caret, true);
    }
};

TEST(CaretSteps, ArrowsHomeAndEndMoveOrCollapseTheSelectionAsEditingKeysDo) {
    struct Case {
        const char* what;
        std::size_t anchor, caret;
        CaretStep step;
        bool extend;
        std::size_t expectedAnchor, expectedCaret;
    };
    // Without extend, an arrow pressed on a selection goes to the edge on its side and no further:
    // anchor 1 and caret 5 with left give 1, not 4.
    const Case cases[] = {
        {"left moves back one character", 3, 3, CaretStep::PreviousCharacter, false, 2, 2},
        {"left stops at the start", 0, 0, CaretStep::PreviousCharacter, false, 0, 0},
        {"right moves on one character", 3, 3, CaretStep::NextCharacter, false, 4, 4},
        {"right stops at the end", 7, 7, CaretStep::NextCharacter, false, 7, 7},
        {"left collapses a forward selection to its start", 1, 5, CaretStep::PreviousCharacter,
         false, 1, 1},
        {"left collapses a backward selection to its start", 5, 1, CaretStep::PreviousCharacter,
         false, 1, 1},
        {"right collapses a backward selection to its end", 5, 1, CaretStep::NextCharacter, false,
         5, 5},
        {"shift+left grows the selection", 5, 3, CaretStep::PreviousCharacter, true, 5, 2},
        {"shift+right shrinks a backward selection", 5, 3, CaretStep::NextCharacter, true, 5, 4},
        {"home drops the selection", 2, 6, CaretStep::Start, false, 0, 0},
        {"shift+end selects to the end", 2, 2, CaretStep::End, true, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldFixture fixture(c.anchor, c.caret);
        ASSERT_TRUE(stepCaret(fixture.object, c.step, c.extend));
        EXPECT_EQ(fixture.field.selectionAnchor(), c.expectedAnchor);
        EXPECT_EQ(fixture.field.caret(), c.expectedCaret);
    }
}

TEST(CaretSteps, TheSelectionIsCutByCharactersNotBytes) {
    // Characters 1 to 3 are "əki". Taken as byte offsets, 1 and 4 would cut the two-byte Ç in half
    // and lose "ki".
    FieldFixture fixture(4, 1);
    EXPECT_EQ(selectedText(fixture.object), "əki");

    ASSERT_TRUE(selectAll(fixture.object));
    EXPECT_EQ(fixture.field.selectionAnchor(), 0U);
    EXPECT_EQ(fixture.field.caret(), 7U);
    EXPECT_EQ(selectedText(fixture.object), "Çəki 81");

    ASSERT_TRUE(stepCaret(fixture.object, CaretStep::End));
    EXPECT_EQ(selectedText(fixture.object), "");
}

TEST(CaretSteps, AHiddenFieldIgnoresTheKeys) {
    FieldFixture fixture(3, 3);
    fixture.object.setActive(false);
    EXPECT_FALSE(stepCaret(fixture.object, CaretStep::Start));
    EXPECT_FALSE(selectAll(fixture.object));
    EXPECT_EQ(fixture.field.caret(), 3U);
}

} // namespace
} // namespace ui
