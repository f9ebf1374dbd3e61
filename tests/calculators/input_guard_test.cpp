#include "activity_rows_fixture.h"
#include "calculators/button_activator.h"
#include "calculators/energy_consumption_calculator.h"
#include "calculators/input_validator.h"
#include "calculators/slider_control.h"
#include "test_world.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/slider.h"
#include "ui/text_label.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// A button with its guard, started; the button starts enabled so that each check shows.
struct GuardedButton {
    ui::test::TestWorld world;
    ui::SceneObject& object = world.add("Button");
    ui::Button& button = object.addElement<ui::Button>();
    calculators::ButtonActivator& guard = object.addComponent<calculators::ButtonActivator>();

    void start() { world.scene.startShownComponents(); }
    ui::SceneObject& field(const char* text) {
        auto& field = world.add("Field");
        field.addElement<ui::InputField>().setTextSilently(text);
        return field;
    }
    bool enabled() const { return button.interactable(); }
};

TEST(ButtonActivator, InputsEnableTheButtonWhenEveryFieldHoldsText) {
    struct Fields {
        std::vector<const char*> texts;
        bool enabled;
    };
    const Fields cases[] = {
        {{"170", ""}, false}, {{"", "70"}, false}, {{"170", "70"}, true},
        {{" "}, true}, // A blank is text.
        {{}, true},
    };
    for (const Fields& c : cases) {
        GuardedButton b;
        for (const char* text : c.texts) {
            b.guard.InputFields.push_back(b.field(text).ref());
        }
        b.start();
        b.button.setInteractable(!c.enabled);
        b.world.scene.runEvent([&] { b.guard.SetInteractableInputs(); });
        EXPECT_EQ(b.enabled(), c.enabled) << c.texts.size() << " fields";
    }
}

TEST(ButtonActivator, ListsAreCountedAHundredthOfASecondLater) {
    GuardedButton b;
    auto& list = b.world.add("List");
    auto& entry = b.world.add("Entry", &list);
    b.guard.ScrollViewsContents = {list.ref()};
    b.start();
    b.button.setInteractable(false);
    b.world.scene.runEvent([&] { b.guard.SetInteractableScrollViews(); });
    EXPECT_FALSE(b.enabled());
    b.world.scene.advance(0.02);
    EXPECT_TRUE(b.enabled());

    // The last entry goes in the same event as the check: it is gone when the children are counted.
    b.world.scene.runEvent([&] {
        b.world.scene.destroy(entry);
        b.guard.SetInteractableScrollViews();
    });
    EXPECT_TRUE(b.enabled());
    b.world.scene.advance(0.02);
    EXPECT_FALSE(b.enabled());

    b.guard.ScrollViewsContents.clear();
    b.world.scene.runEvent([&] { b.guard.SetInteractableScrollViews(); });
    b.world.scene.advance(0.02);
    EXPECT_TRUE(b.enabled());
}

TEST(ButtonActivator, RowCheckEnablesTheButtonForConsistentRows) {
    struct Rows {
        const char* what;
        std::vector<std::pair<bool, const char*>> rows;
        bool enabled;
        const char* info;
        int red;
    };
    const Rows cases[] = {
        {"no rows", {}, false, "previous", -1},
        {"none switched on", {{false, ""}, {false, "20"}}, false, "", -1},
        {"one on with minutes", {{false, ""}, {true, "20"}}, true, "", -1},
        {"one more on without, after", {{true, "20"}, {true, ""}}, false, "Miqdarı daxil edin", 1},
        {"one more on without, before", {{true, ""}, {true, "20"}}, false, "Miqdarı daxil edin", 0},
    };
    for (const Rows& c : cases) {
        SCOPED_TRACE(c.what);
        GuardedButton b;
        auto& info = b.world.add("Info");
        info.addElement<ui::RichTextLabel>().setText("previous");
        b.guard.InfoText = info.ref();
        auto& container = b.world.add("Rows");
        std::vector<ui::Ref> rows;
        for (const auto& [on, minutes] : c.rows) {
            auto& row = energy_test::addActivityRow(b.world, container);
            energy_test::switchOf(row).setIsOnSilently(on);
            energy_test::minutesOf(row).setTextSilently(minutes);
            rows.push_back(row.ref());
        }
        b.guard.ChoiseObjects = std::make_shared<calculators::ActivityRows>(rows);
        b.start();
        b.button.setInteractable(!c.enabled);
        b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
        EXPECT_EQ(b.enabled(), c.enabled);
        EXPECT_EQ(info.richText()->text(), c.info);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto expected =
                int(i) == c.red ? ui::Color{255, 0, 0, 128} : ui::Color{50, 50, 50, 128};
            EXPECT_EQ(energy_test::hintOf(*rows[i]).color(), expected) << "row " << i;
        }
    }
}

TEST(ButtonActivator, SeesTheRowsTheEnergyCalculatorHoldsLater) {
    GuardedButton b;
    auto& manager = b.world.add("SceneManager");
    auto& calculator = manager.addComponent<calculators::EnergyConsumptionClcScnMngr>();
    auto& info = b.world.add("Info");
    info.addElement<ui::RichTextLabel>();
    b.guard.InfoText = info.ref();
    b.guard.SceneManager = manager.ref();
    b.start();
    // Rows built after the guard started, as the energy screen builds them.
    auto& row = energy_test::addActivityRow(b.world, b.world.scene.root());
    energy_test::switchOf(row).setIsOnSilently(true);
    energy_test::minutesOf(row).setTextSilently("15");
    calculator.choiseobjects->push_back(row.ref());
    b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
    EXPECT_TRUE(b.enabled());
    calculator.ClearList();
    b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
    EXPECT_FALSE(b.enabled());
}

TEST(ButtonActivator, KeepsTheScenesRowsWithoutACalculator) {
    GuardedButton b;
    auto& info = b.world.add("Info");
    info.addElement<ui::RichTextLabel>();
    b.guard.InfoText = info.ref();
    b.guard.SceneManager = b.world.add("NoCalculator").ref();
    auto& row = energy_test::addActivityRow(b.world, b.world.scene.root());
    energy_test::switchOf(row).setIsOnSilently(true);
    energy_test::minutesOf(row).setTextSilently("15");
    ASSERT_TRUE(calculators::ButtonActivator::type()
                    .findField("ChoiseObjects")
                    ->set(b.guard, ui::FieldValue(std::in_place_type<std::vector<ui::Ref>>,
                                                  std::vector<ui::Ref>{row.ref()}))
                    .ok());
    b.start();
    b.button.setInteractable(false);
    b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
    EXPECT_TRUE(b.enabled());
}

} // namespace
