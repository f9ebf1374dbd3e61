#include "test_world.h"
#include "ui/input_rules.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// What a screen key does, in both front ends.
TEST(InputRules, KeysOfTheScreen) {
    const KeyModifiers none{};
    const KeyModifiers shift{.shift = true};
    const KeyModifiers alt{.alt = true};
    const KeyModifiers control{.control = true};
    const struct {
        Key key;
        KeyModifiers modifiers;
        std::optional<KeyCommand> command;
    } cases[] = {
        {Key::Tab, none, FocusStep::Next},
        {Key::Tab, shift, FocusStep::Previous},
        {Key::Tab, control, std::nullopt}, // the system's: another tab or window
        {Key::Tab, alt, std::nullopt},
        {Key::Escape, none, BackCommand{}},
        {Key::Escape, control, BackCommand{}},
        {Key::Left, alt, BackCommand{}},
        {Key::Right, alt, std::nullopt},
        {Key::Left, none, MoveKey::Left},
        {Key::Down, shift, MoveKey::Down},
        {Key::Up, control, std::nullopt},
        {Key::PageDown, none, MoveKey::PageDown},
        {Key::Home, none, MoveKey::Home},
        {Key::End, none, MoveKey::End},
    };
    for (const auto& c : cases) {
        const auto command = keyCommand(c.key, c.modifiers);
        ASSERT_EQ(command.has_value(), c.command.has_value()) << int(c.key);
        if (command) {
            EXPECT_EQ(command->index(), c.command->index()) << int(c.key);
            if (const auto* step = std::get_if<FocusStep>(&*command)) {
                EXPECT_EQ(*step, std::get<FocusStep>(*c.command));
            } else if (const auto* move = std::get_if<MoveKey>(&*command)) {
                EXPECT_EQ(*move, std::get<MoveKey>(*c.command));
            }
        }
    }
}

// The handle's centre runs between half a handle from either end; a low slider's handle is as
// high as it is.
TEST(InputRules, APressOnASliderGivesTheValueUnderTheHandlesCentre) {
    TestWorld world;
    world.scene.palette().setNumber("slider-handle", 28);
    auto& object = world.add("slider");
    object.addElement<Slider>().setRange(10, 110);
    const struct {
        float x, width, height, value;
    } cases[] = {
        {14, 228, 40, 10},                      // within half a handle of the left end
        {-50, 228, 40, 10},                     // beyond it
        {114, 228, 40, 60},                     // the middle
        {214, 228, 40, 110},                    // half a handle from the right end
        {300, 228, 40, 110}, {60, 220, 20, 35}, // a 20 high handle: travel of 200 from 10
        {5, 10, 40, 10},                        // narrower than its handle
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(sliderValueAt(object, c.x, c.width, c.height).value_or(-1), c.value) << c.x;
    }
    EXPECT_FALSE(sliderValueAt(world.add("plain"), 0, 100, 40));
}

TEST(InputRules, APressDragsTheNearestScrollViewAround) {
    TestWorld world;
    auto& view = world.add("view");
    view.addElement<ScrollView>();
    auto& row = world.add("row", &view);
    auto& button = world.add("button", &row);
    EXPECT_EQ(scrollerAbove(&button), &view);
    EXPECT_EQ(scrollerAbove(&view), &view);
    EXPECT_EQ(scrollerAbove(&world.add("outside")), nullptr);
    EXPECT_EQ(scrollerAbove(nullptr), nullptr);
}

TEST(InputRules, AKeyStepsASliderByOneOrATwentiethOfItsRange) {
    TestWorld world;
    auto& object = world.add("slider");
    Slider& slider = object.addElement<Slider>();
    slider.setRange(0, 200);
    slider.setValue(100);
    EXPECT_TRUE(stepSlider(object, 1));
    EXPECT_FLOAT_EQ(slider.value(), 110);
    slider.setWholeNumbers(true);
    EXPECT_TRUE(stepSlider(object, -1));
    EXPECT_FLOAT_EQ(slider.value(), 109);
    EXPECT_FALSE(stepSlider(world.add("plain"), 1));
}

} // namespace
} // namespace ui::test
