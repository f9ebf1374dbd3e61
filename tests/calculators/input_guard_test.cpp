#include "calculators/input_validator.h"
#include "calculators/slider_control.h"
#include "test_world.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text_label.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Typing {
    const char* pattern;
    const char* typed;
    const char* kept;
};

// The field keeps the characters whose one-character text contains a match.
constexpr Typing typings[] = {
    {"[0-9]", "1a2", "12"},
    {"[0-9.+-]", "-7.5e", "-7.5"},
    {"", "ab ç1", "ab ç1"},        // An empty pattern lets everything in.
    {"\\d", "٣3", "٣3"},           // A search, so Unicode digits count too.
    {"[a-zəöüğışç]", "Aəb", "əb"}, // Letters beyond ASCII are one character each.
    {"(", "123", ""},              // A broken pattern refuses everything.
};

TEST(InputValidator, LetsInOnlyCharactersThatMatch) {
    for (const Typing& t : typings) {
        SCOPED_TRACE(std::string("pattern ") + t.pattern);
        ui::test::TestWorld world;
        auto& object = world.add("Field");
        auto& field = object.addElement<ui::InputField>();
        object.addComponent<calculators::InputValidator>().RegexPattern = t.pattern;
        world.scene.startShownComponents();
        field.paste(t.typed);
        EXPECT_EQ(field.text(), t.kept);
    }
}

TEST(InputValidator, ALaterCheckOnTheSameFieldDecides) {
    ui::test::TestWorld world;
    auto& object = world.add("Field");
    auto& field = object.addElement<ui::InputField>();
    field.addValidator([](const std::string&, int, char32_t) { return U'\0'; });
    object.addComponent<calculators::InputValidator>().RegexPattern = "[0-9]";
    world.scene.startShownComponents();
    field.paste("4x");
    EXPECT_EQ(field.text(), "4");
}

TEST(SliderControl, ShowsTheValueOfTheNearestSliderAtStartAndOnChange) {
    ui::test::TestWorld world;
    auto& track = world.add("Track");
    auto& slider = track.addElement<ui::Slider>();
    slider.setRange(0, 250);
    slider.setValue(170);
    auto& label = world.add("Value");
    label.addElement<ui::TextLabel>();
    auto& knob = world.add("Knob", &track);
    knob.addComponent<calculators::SliderControl>().ValueTxt = label.ref();
    world.scene.startShownComponents();
    EXPECT_EQ(label.text()->text(), "170");

    slider.setValue(72.5f);
    world.scene.runEvent([&] { knob.component<calculators::SliderControl>()->setSliderValue(); });
    EXPECT_EQ(label.text()->text(), "72.5");
}

} // namespace
