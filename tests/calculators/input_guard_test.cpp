#include "activity_rows_fixture.h"
#include "calculators/button_activator.h"
#include "calculators/energy_consumption_calculator.h"
#include "calculators/input_validator.h"
#include "calculators/number_input.h"
#include "calculators/number_slider.h"
#include "calculators/refusal_outline.h"
#include "calculators/slider_control.h"
#include "platform/numbers.h"
#include "test_world.h"
#include "ui/button.h"
#include "ui/image.h"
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
        // A new world for each row, since the pattern is set before the component starts.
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
    // Returning the null character refuses the character. This check is registered before the
    // validator starts, so it comes first in line.
    field.addValidator([](const std::string&, int, char32_t) { return U'\0'; });
    object.addComponent<calculators::InputValidator>().RegexPattern = "[0-9]";
    world.scene.startShownComponents();
    field.paste("4x");
    // The 4 gets in although the first check refused it, and the x is kept out by the pattern: the
    // result of the last check counts.
    EXPECT_EQ(field.text(), "4");
}

// A number field as the screens have it: the character class, then the number's own check.
struct NumberField {
    // The world has to stay the first member: the two references below are initialised from it, in
    // the order of declaration.
    ui::test::TestWorld world;
    ui::SceneObject& object = world.add("Field");
    ui::InputField& field = object.addElement<ui::InputField>();

    explicit NumberField(const char* pattern) {
        object.addComponent<calculators::InputValidator>().RegexPattern = pattern;
        // Added after the validator so that its check runs last. It therefore has to pass on a
        // refusal made before it, as the last check decides.
        object.addComponent<calculators::NumberInput>();
        world.scene.startShownComponents();
    }
};

// Characters are judged one by one against the text so far. In -7-5 the first minus opens the text
// and stays, 7 follows, the second minus is no longer first and is dropped, and 5 gives -75.
TEST(NumberInput, KeepsTheValidatorsRefusalAndLetsASignInOnlyFirst) {
    struct Case {
        const char* pattern;
        const char* before;  // typed with the caret at the end
        const char* atStart; // then typed with the caret at the start
        const char* kept;
    };
    constexpr Case cases[] = {
        {"[0-9.,+-]", "1a2,5", "", "12.5"}, // The letter stays refused behind the last check.
        {"[0-9.,+-]", "-7-5", "", "-75"},   // A sign after the first character is refused.
        {"[0-9.,+-]", "+-5", "", "+5"},     // So is a second sign at the start,
        {"[0-9.,+-]", "5", "-", "-5"},      // while a first one goes in front of the digits
        {"[0-9.,+-]", "-5", "+", "-5"},     // only once.
        {"[0-9.]", "7,5", "", "75"},        // A comma the class refuses is not turned into a point.
        {"", "ab,1-", "", "ab.1"},          // An empty class lets all in; the number's rules stay.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.before + " then " + c.atStart);
        NumberField n(c.pattern);
        n.field.paste(c.before);
        // Moves the caret in front of the text, the one place where a sign may still be accepted.
        n.field.moveCaret(0);
        n.field.paste(c.atStart);
        EXPECT_EQ(n.field.text(), c.kept);
    }
}

// A number field takes 64 characters, enough for a number too large for single precision typed
// out in full, which still reads as a failure; a pasted flood stops there and each keystroke
// beyond it is refused, while typing over a selection still goes in.
TEST(NumberInput, HoldsTheFieldToSixtyFourCharacters) {
    NumberField n("[0-9.,+-]");
    int refused = 0;
    n.field.onRefused().addListener([&] { ++refused; });
    const std::string tooLarge(40, '9');
    n.field.paste(tooLarge);
    EXPECT_FALSE(platform::parseInvariantFloat(n.field.text()).has_value());

    n.field.paste(std::string(100'000, '1'));
    EXPECT_EQ(n.field.text(), tooLarge + std::string(24, '1'));
    EXPECT_EQ(refused, 100'000 - 24);
    EXPECT_FALSE(n.field.type(U'2'));

    n.field.moveCaret(0);
    n.field.moveCaret(3, true);
    EXPECT_TRUE(n.field.type(U'7'));
    EXPECT_EQ(n.field.length(), 62u);
}

// The second refusal comes at 0.3 s and moves the end of the warning from 0.4 s to 0.7 s. At 0.6 s
// the frame is therefore still in the warning colour, and at 0.75 s it is back to its own.
TEST(RefusalOutline, WarnsUntilFourTenthsOfASecondAfterTheLastRefusal) {
    NumberField n("[0-9]");
    const ui::Color resting{128, 134, 142, 255};
    const ui::Color warning{211, 47, 47, 255};
    auto& frame = n.world.add("Frame");
    // The colour is set before the outline starts, and it is the one the frame must return to.
    frame.addElement<ui::Image>().setColor(resting);
    auto& outline = n.object.addComponent<calculators::RefusalOutline>();
    outline.Outline = frame.ref();
    outline.WarningColour = warning;
    // NumberField has already started its world; this second call is for the outline added since.
    n.world.scene.startShownComponents();
    const auto colour = [&] { return frame.image()->color(); };

    // Accepted characters leave the frame as it is.
    n.world.scene.runEvent([&] { n.field.paste("12"); });
    EXPECT_EQ(colour(), resting);
    n.world.scene.runEvent([&] { n.field.paste("x"); });
    EXPECT_EQ(colour(), warning);
    n.world.scene.advance(0.3);
    n.world.scene.runEvent([&] { n.field.paste("yz"); }); // Refused again: the end moves on.
    n.world.scene.advance(0.3);
    EXPECT_EQ(colour(), warning);
    n.world.scene.advance(0.15);
    EXPECT_EQ(colour(), resting);

    // A read-only field refuses every action, not a character: no warning.
    n.field.setReadOnly(true);
    n.world.scene.runEvent([&] { n.field.paste("x"); });
    EXPECT_EQ(colour(), resting);
}

TEST(SliderControl, ShowsTheValueOfTheNearestSliderAtStartAndOnChange) {
    ui::test::TestWorld world;
    auto& track = world.add("Track");
    auto& slider = track.addElement<ui::Slider>();
    slider.setRange(0, 250);
    slider.setValue(170);
    auto& label = world.add("Value");
    label.addElement<ui::TextLabel>();
    // The knob has no slider of its own, so the control has to find the one on its parent.
    auto& knob = world.add("Knob", &track);
    knob.addComponent<calculators::SliderControl>().ValueTxt = label.ref();
    world.scene.startShownComponents();
    EXPECT_EQ(label.text()->text(), "170");

    slider.setValue(72.5f);
    // No listener joins slider and control in this test, so the change is reported by hand.
    world.scene.runEvent([&] { knob.component<calculators::SliderControl>()->setSliderValue(); });
    EXPECT_EQ(label.text()->text(), "72.5");
}

TEST(SliderControl, WritesTheGeneralFormatOfTheCurrentLocale) {
    struct Case {
        float value;
        const char* shown;
    };
    // The locale writes a decimal comma. Seven significant digits are kept, so 1234567.8 is
    // rounded to 1234568, without group separators.
    constexpr Case cases[] = {
        {170, "170"}, {72.5f, "72,5"}, {1234567.8f, "1234568"}, {-0.25f, "-0,25"}};
    for (const Case& c : cases) {
        ui::test::TestWorld world;
        // Set before the start, because the label is first written then.
        world.numberFormat = platform::NumberFormat::forLocale("az-AZ").value();
        auto& track = world.add("Track");
        auto& slider = track.addElement<ui::Slider>();
        // Wide enough to hold every case; a value outside the range could not be shown as given.
        slider.setRange(-1e7f, 1e7f);
        slider.setValue(c.value);
        auto& label = world.add("Value");
        label.addElement<ui::TextLabel>();
        track.addComponent<calculators::SliderControl>().ValueTxt = label.ref();
        world.scene.startShownComponents();
        EXPECT_EQ(label.text()->text(), c.shown) << c.value;
    }
}

// A whole-number slider from 100 to 220 at 170 beside its field, with its value label.
struct SliderWithField {
    ui::test::TestWorld world;
    ui::SceneObject& input = world.add("Field");
    ui::InputField& field = input.addElement<ui::InputField>();
    ui::SceneObject& track = world.add("Track");
    ui::Slider& slider = track.addElement<ui::Slider>();
    ui::SceneObject& value = world.add("Value");
    calculators::NumberSlider* sync = nullptr;

    SliderWithField() {
        slider.setWholeNumbers(true);
        // The range comes before the value, so that 170 is set within the final limits.
        slider.setRange(100, 220);
        slider.setValue(170);
        value.addElement<ui::TextLabel>();
        track.addComponent<calculators::SliderControl>().ValueTxt = value.ref();
        sync = &track.addComponent<calculators::NumberSlider>();
        sync->Slider = track.ref();
        sync->Input = input.ref();
        sync->ValueControl = track.ref();
        // Joins both directions: an edit of the field goes to InputEdited, and a move of the
        // slider goes to SliderMoved and then to the label. Both listeners hold this pointer, so
        // the struct must not be moved.
        field.onValueChanged().addListener([this](const std::string&) { sync->InputEdited(); });
        slider.onValueChanged().addListener([this](float) {
            sync->SliderMoved();
            track.component<calculators::SliderControl>()->setSliderValue();
        });
        // Started last, when all references and listeners are in place.
        world.scene.startShownComponents();
    }
    const std::string& shown() const { return value.text()->text(); }
};

// The pastes build up one text: 17 is below 100, 170 is in range, and 1700 is above 220. A number
// out of range brings the dash back but leaves the slider at 170.
TEST(NumberSlider, ReadsAsNotSetUntilTheFieldHoldsANumberInItsRange) {
    SliderWithField s;
    EXPECT_EQ(s.shown(), "—");
    s.field.paste("17");
    EXPECT_EQ(s.shown(), "—");
    s.field.paste("0"); // The slider's own value: it does not move, yet the label shows it.
    EXPECT_EQ(s.shown(), "170");
    s.field.paste("0");
    EXPECT_EQ(s.shown(), "—");
    EXPECT_EQ(s.slider.value(), 170);
    // 181 differs from the slider's value, so here the label follows a real move.
    s.field.setText("181");
    EXPECT_EQ(s.shown(), "181");
    s.field.setText("");
    EXPECT_EQ(s.shown(), "—");
    // The other direction: moving the slider fills the empty field, and the label shows a number
    // again.
    s.slider.setValue(150);
    EXPECT_EQ(s.field.text(), "150");
    EXPECT_EQ(s.shown(), "150");
}

// A button with its guard, started; the button starts enabled so that each check shows.
struct GuardedButton {
    ui::test::TestWorld world;
    ui::SceneObject& object = world.add("Button");
    ui::Button& button = object.addElement<ui::Button>();
    calculators::ButtonActivator& guard = object.addComponent<calculators::ButtonActivator>();

    // Kept apart from construction so that a test can fill the guard's lists and references first.
    void start() { world.scene.startShownComponents(); }
    ui::SceneObject& field(const char* text) {
        auto& field = world.add("Field");
        // Set silently, so that no change listener runs while the test is still being put
        // together.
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
    // The test is for empty text, not for a valid number, so a single blank is enough. With no
    // fields there is nothing to miss, and the button is enabled.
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
        // Starts from the opposite state, so the check has to set the button itself for the test
        // to pass.
        b.button.setInteractable(!c.enabled);
        b.world.scene.runEvent([&] { b.guard.SetInteractableInputs(); });
        EXPECT_EQ(b.enabled(), c.enabled) << c.texts.size() << " fields";
    }
}

// A list counts as filled when it has a child. The request only plans the count, so the button
// does not change within the event, and advancing by 0.02 s passes the delay of 0.01 s.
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
    // The count is still to come, so the button keeps its state although the list is losing its
    // only entry.
    EXPECT_TRUE(b.enabled());
    b.world.scene.advance(0.02);
    EXPECT_FALSE(b.enabled());

    // With no lists to check, the button is enabled, as it is with no fields.
    b.guard.ScrollViewsContents.clear();
    b.world.scene.runEvent([&] { b.guard.SetInteractableScrollViews(); });
    b.world.scene.advance(0.02);
    EXPECT_TRUE(b.enabled());
}

// Two runs overlap. The first is asked for at 0 and due at 0.010 s, the second is asked for at
// 0.005 s and due at 0.015 s. The clock then stands at 0.011 s and 0.017 s, just after each of
// them.
TEST(ButtonActivator, EachListCheckSetsTheButtonOnceAndTheLastToFinishDecides) {
    GuardedButton b;
    auto& list = b.world.add("List");
    b.guard.ScrollViewsContents = {list.ref()};
    b.start();
    b.button.setInteractable(false);
    b.world.scene.runEvent([&] { b.guard.SetInteractableScrollViews(); });
    b.world.scene.advance(0.005);
    b.world.add("Entry", &list);
    b.world.scene.runEvent([&] { b.guard.SetInteractableScrollViews(); });
    b.world.scene.advance(0.006); // The first run counts the list that now has an entry.
    EXPECT_TRUE(b.enabled());
    // Switched off again by hand, so that only another run can switch it on.
    b.button.setInteractable(false);
    b.world.scene.advance(0.006); // The second run sets the button too.
    EXPECT_TRUE(b.enabled());
    b.button.setInteractable(false);
    b.world.scene.advance(0.05); // And no run is left to set it again.
    EXPECT_FALSE(b.enabled());
}

TEST(ButtonActivator, RowCheckEnablesTheButtonForConsistentRows) {
    // The index in red names the row whose hint must turn red, or is -1 for none.
    struct Rows {
        const char* what;
        std::vector<std::pair<bool, const char*>> rows;
        bool enabled;
        const char* info;
        int red;
    };
    // A row is inconsistent when it is switched on but has no minutes; one such row disables the
    // button wherever it stands. Minutes in a row that is off do not count. With no rows at all
    // the button is disabled too, but the message is left as it was.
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
            // Switch and minutes are set silently, so only the check called below can change
            // button, message or hints.
            energy_test::switchOf(row).setIsOnSilently(on);
            energy_test::minutesOf(row).setTextSilently(minutes);
            rows.push_back(row.ref());
        }
        // The guard shares ownership of the list, which holds references to the rows, not the rows
        // themselves.
        b.guard.ChoiseObjects = std::make_shared<calculators::ActivityRows>(rows);
        b.start();
        b.button.setInteractable(!c.enabled);
        b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
        EXPECT_EQ(b.enabled(), c.enabled);
        EXPECT_EQ(info.richText()->text(), c.info);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The row at fault gets a half-transparent red hint and the others the normal grey, so
            // a red hint on the wrong row fails as well.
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
    // At the start the guard finds the calculator through this object and from then on uses the
    // calculator's own list, not a copy. That is why a row pushed later is seen, and why ClearList
    // disables the button again.
    b.guard.SceneManager = manager.ref();
    b.start();
    // Rows built after the guard started, as the energy screen builds them.
    auto& row = energy_test::addActivityRow(b.world, b.world.scene.root());
    energy_test::switchOf(row).setIsOnSilently(true);
    energy_test::minutesOf(row).setTextSilently("15");
    calculator.choiseobjects->push_back(row.ref());
    b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
    EXPECT_TRUE(b.enabled());
    // Leaves the shared list empty, and an empty list disables the button.
    calculator.ClearList();
    b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
    EXPECT_FALSE(b.enabled());
}

TEST(ButtonActivator, KeepsTheScenesRowsWithoutACalculator) {
    // Neither case provides a calculator list, so the rows given to the guard itself have to
    // survive its start.
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "an object without the calculator" : "no object");
        GuardedButton b;
        auto& info = b.world.add("Info");
        info.addElement<ui::RichTextLabel>();
        b.guard.InfoText = info.ref();
        if (withManager) {
            b.guard.SceneManager = b.world.add("NoCalculator").ref();
        }
        auto& row = energy_test::addActivityRow(b.world, b.world.scene.root());
        energy_test::switchOf(row).setIsOnSilently(true);
        energy_test::minutesOf(row).setTextSilently("15");
        // Sets the rows through the type's field table, by name, rather than by assigning the
        // member. It must happen before the start, when the guard settles which list it uses.
        ASSERT_TRUE(calculators::ButtonActivator::type()
                        .findField("ChoiseObjects")
                        ->set(b.guard, ui::FieldValue(std::in_place_type<std::vector<ui::Ref>>,
                                                      std::vector<ui::Ref>{row.ref()}))
                        .ok());
        b.start();
        // Switched off first, so that the button can only be on because the check found the
        // guard's own row.
        b.button.setInteractable(false);
        b.world.scene.runEvent([&] { b.guard.SetInteractalbeChoiseObjects(); });
        EXPECT_TRUE(b.enabled());
    }
}

} // namespace
