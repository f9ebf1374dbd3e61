/*
 * Checks the hint that appears while a field's number lies outside a plausible range. The range
 * component sits on the same object as the input field, checks the text when the scene's
 * components start and again as it changes, and switches a hint object on or off without altering
 * the text. Several fields may point at one hint, which then depends on all of them.
 */
#include "calculators/plausible_range.h"
#include "test_world.h"
#include "ui/input_field.h"
#include "ui/scene.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct HeightField {
    // Declared first because the references below are initialised from it, in order of
    // declaration.
    ui::test::TestWorld world;
    ui::SceneObject& hint = world.add("Hint");
    ui::SceneObject& object = world.add("Field");
    ui::InputField& field = object.addElement<ui::InputField>();

    HeightField() {
        hint.setActive(false);
        auto& range = object.addComponent<calculators::PlausibleRange>();
        range.Minimum = 50;
        range.Maximum = 250;
        range.Hint = hint.ref();
    }
};

struct Typed {
    const char* text;
    bool hinted;
};

// Both bounds count as inside. Text that is no number gives no hint, but NaN does, although it
// compares false with either bound. "1,70" passes and "17,00" does not, which fits the comma being
// dropped: 170 and 1700.
constexpr Typed heights[] = {
    {"", false},        {"abc", false},  {"50", false},    {"250", false},
    {"172.5", false},   {"49.9", true},  {"250.1", true},  {"1", true},
    {"-170", true},     {"1,70", false}, {"17,00", true},  {"99999999999", true},
    {"Infinity", true}, {"NaN", true},   {" 170 ", false}, {"1e2", false},
};

TEST(PlausibleRange, HintsAtNumbersOutsideTheRangeAndKeepsThemAsTyped) {
    for (const Typed& t : heights) {
        SCOPED_TRACE(std::string("typed \"") + t.text + '"');
        HeightField h;
        h.world.scene.startShownComponents();
        h.world.scene.runEvent([&] { h.field.setText(t.text); });
        EXPECT_EQ(h.hint.activeSelf(), t.hinted);
        EXPECT_EQ(h.field.text(), t.text);
    }
}

TEST(PlausibleRange, ChecksTheTextAlreadyThereAtStartAndGoesAwayWhenMended) {
    HeightField h;
    h.field.setTextSilently("1");
    h.world.scene.startShownComponents();
    EXPECT_TRUE(h.hint.activeSelf());
    h.world.scene.runEvent([&] { h.field.setText("170"); });
    EXPECT_FALSE(h.hint.activeSelf());
}

// Rows of a list share one hint: it stays while any row is outside, and a destroyed row no longer
// holds it up once another row is checked.
TEST(PlausibleRange, ASharedHintShowsWhileAnyExistingFieldIsOutside) {
    ui::test::TestWorld world;
    auto& hint = world.add("Hint");
    hint.setActive(false);
    const auto row = [&](const std::string& name) -> ui::SceneObject& {
        auto& object = world.add(name);
        object.addElement<ui::InputField>();
        auto& range = object.addComponent<calculators::PlausibleRange>();
        range.Maximum = 1440;
        range.Hint = hint.ref();
        return object;
    };
    auto& first = row("First");
    auto& second = row("Second");
    world.scene.startShownComponents();
    const auto type = [&](ui::SceneObject& object, const char* text) {
        world.scene.runEvent([&] { object.input()->setText(text); });
    };

    type(first, "2000");
    type(second, "30");
    EXPECT_TRUE(hint.activeSelf());
    // The order matters: second goes outside before first is mended, so one field is outside
    // throughout and first's good value must not hide the hint.
    type(second, "-5");
    type(first, "60");
    EXPECT_TRUE(hint.activeSelf());
    type(second, "5");
    EXPECT_FALSE(hint.activeSelf());

    type(second, "3000");
    world.scene.runEvent([&] { world.scene.destroy(second); });
    // Differs from the 60 already there, so the text really changes and first is checked again.
    type(first, "61");
    EXPECT_FALSE(hint.activeSelf());
}

} // namespace
