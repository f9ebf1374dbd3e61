/*
 * Works the toggle, dropdown, slider, button and input field from two sides: through the controls'
 * own setters, as the program does, and through helpers such as click, typeText and focus, as a
 * user does. Listeners append what they hear to vectors, so a test can compare exactly which
 * changes were notified and in what order. The Typing fixture adds a field tied to a label and
 * records both its changes and the questions put to its validators. The closing tests check the
 * names and texts given to assistive technology and the removal of markup tags.
 */
#include "test_world.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// Holds only an empty world. GoogleTest builds a new fixture for each test, so objects added in
// one test are not there in the next.
class Controls : public ::testing::Test {
protected:
    TestWorld world;
    Scene& scene = world.scene;
};

TEST_F(Controls, AToggleNotifiesOnlyRealChangesAndAClickFlipsIt) {
    auto& object = world.add("switch");
    auto& toggle = object.addElement<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged().addListener([&](bool on) { seen.push_back(on); });

    // A new toggle is off, so this set changes nothing. The first true is notified, the repeated
    // true is not, and the click turns it off, which gives {true, false}.
    toggle.setIsOn(false);
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    EXPECT_TRUE(click(object));
    EXPECT_TRUE(setToggle(object, false)); // already off: accepted, nothing to notify
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Controls, ADropdownSetIgnoresTheSameIndexAndEmptyOptionsAndClampsTheRest) {
    struct Case {
        std::vector<std::string> options;
        std::int32_t current;
        std::int32_t requested;
        std::int32_t value;
        bool notified;
        std::string caption;
    };
    // Each row gives the options, the index held, the index requested, then the expected index,
    // notification and caption. With two options, 9 is clamped to 1 and -4 to 0. With none, the
    // held 3 stays, as there is nothing to clamp to.
    const Case cases[] = {
        {{"Ət", "Süd", "Çörək"}, 0, 2, 2, true, "Çörək"},
        {{"Ət", "Süd", "Çörək"}, 1, 1, 1, false, "before"},
        {{}, 3, 0, 3, false, "before"},
        {{"Ət", "Süd"}, 0, 9, 1, true, "Süd"},
        {{"Ət", "Süd"}, 1, -4, 0, true, "Ət"},
        // The layout's index names no option now; a set still counts as a change.
        {{"Ət", "Süd"}, 5, 7, 1, true, "Süd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.requested);
        auto& object = world.add("dropdown");
        auto& dropdown = object.addElement<Dropdown>();
        // Gives the dropdown a caption that none of the rows' options contain. A row that still
        // expects "before" thus proves that the set returned without refreshing the caption.
        dropdown.addOption("before");
        dropdown.refreshShownValue();
        dropdown.clearOptions();
        for (const auto& option : c.options) {
            dropdown.addOption(option);
        }
        // Stores the index without clamping it, which the rows holding 3 or 5 depend on. It also
        // comes before the listener, so seen holds only what setValue causes.
        dropdown.setValueSilently(c.current);
        std::vector<std::int32_t> seen;
        dropdown.onValueChanged().addListener([&](std::int32_t v) { seen.push_back(v); });

        dropdown.setValue(c.requested);
        EXPECT_EQ(dropdown.value(), c.value);
        EXPECT_EQ(seen.empty(), !c.notified);
        EXPECT_EQ(dropdown.caption(), c.caption);
    }
}

TEST_F(Controls, ADropdownKeepsItsIndexAndCaptionWhenItsOptionsChange) {
    auto& dropdown = world.add("dropdown").addElement<Dropdown>();
    dropdown.addOption("Aşağı");
    dropdown.addOption("Orta");
    dropdown.setValue(1);
    dropdown.clearOptions();
    dropdown.addOption("Yüksək");
    // Index 1 now lies past the single option left. It is kept, and so is the caption, until
    // something sets or refreshes the dropdown.
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.caption(), "Orta");
    EXPECT_EQ(dropdown.optionText(0), "Yüksək");
    // An index with no option reads as empty text.
    EXPECT_EQ(dropdown.optionText(1), "");
    dropdown.select();
    EXPECT_EQ(world.scene.focused(), &dropdown.object());
}

TEST_F(Controls, ASliderClampsRoundsAndNotifiesChanges) {
    auto& object = world.add("slider");
    auto& slider = object.addElement<Slider>();
    slider.setRange(100, 250);
    slider.setWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged().addListener([&](float v) { seen.push_back(v); });
    // With no value set yet, the slider already stands at the lower bound of its range.
    EXPECT_EQ(slider.value(), 100);
    // Rounds to 170 and is notified. The 170.2 that follows also rounds to 170, so it is no
    // change, and 900 is clamped to 250. The comparison is made on the adjusted value, not on the
    // requested one.
    EXPECT_TRUE(moveSlider(object, 170.4f));
    slider.setValue(170.2f);
    slider.setValue(900);
    EXPECT_EQ(seen, (std::vector<float>{170, 250}));
}

TEST_F(Controls, APlaceholderIsShownExactlyWhileTheFieldIsEmpty) {
    auto& object = world.add("field");
    auto& hint = world.add("hint", &object);
    auto& field = object.addElement<InputField>();
    // Takes effect at once: the hint is shown without waiting for an edit.
    field.setPlaceholder(hint.ref());
    EXPECT_TRUE(hint.activeSelf()) << "empty from the start";

    typeText(object, "17");
    EXPECT_FALSE(hint.activeSelf());
    // Leaves "1", so the field is not yet empty and the hint stays hidden.
    eraseBackward(object);
    EXPECT_FALSE(hint.activeSelf());
    eraseBackward(object);
    EXPECT_TRUE(hint.activeSelf()) << "erased to empty";
    field.setText("172");
    EXPECT_FALSE(hint.activeSelf()) << "set by the program";
    // Silent means that no listener is told; the placeholder must follow all the same.
    field.setTextSilently("");
    EXPECT_TRUE(hint.activeSelf()) << "emptied silently";
}

TEST_F(Controls, RemovingAButtonsListenersKeepsItsSceneBindings) {
    auto& object = world.add("back");
    auto& probe = object.addComponent<Probe>();
    auto& button = object.addElement<Button>();
    // Bindings and listeners hang on the same click event, but removeAllListeners takes away only
    // the listeners.
    button.onClick().addBinding(
        Binding::make(object.ref(), Probe::type(), "Ping", BindingArgument{}, ArgumentKind::None)
            .value());
    std::vector<std::string> handlers;
    button.addListener([&] { handlers.push_back("toMain"); });
    // Drops the first "toMain" before any click, so it must not show up in the handlers.
    button.removeAllListeners();
    button.addListener([&] {
        handlers.push_back("toArticles");
        // Rebinding from inside a click takes effect at the next click.
        button.removeAllListeners();
        button.addListener([&] { handlers.push_back("toMain"); });
    });

    click(object);
    click(object);
    // The first click runs "toArticles", which replaces itself with "toMain"; the second runs
    // that. If the new listener ran within the same click, "toMain" would appear twice.
    EXPECT_EQ(handlers, (std::vector<std::string>{"toArticles", "toMain"}));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Ping", "Ping"}));
}

// A field whose text is shown by a child label, with every notified change and every validator
// question recorded.
class Typing : public Controls {
protected:
    Typing() {
        // Without this link the field would have no label to keep up to date, and the tests that
        // read label would see nothing.
        input.setTextComponent(text.ref());
        input.onValueChanged().addListener([this](std::string t) { changes.push_back(t); });
    }
    // A validator that answers `answer(ch)` and records what it was asked.
    void addValidator(std::function<char32_t(char32_t)> answer) {
        // The answer is copied into the validator, which is called long after addValidator
        // returns. Returning U'\0' refuses the character; another value is what gets inserted.
        input.addValidator([this, answer](const std::string& current, int pos, char32_t ch) {
            // Written as text|position|character, such as "a|1|b". The cast to char keeps only
            // ASCII intact, so tests that compare asked must type ASCII characters.
            asked.push_back(current + "|" + std::to_string(pos) + "|" + static_cast<char>(ch));
            return answer(ch);
        });
    }

    SceneObject& field = world.add("field");
    // Made as a child of field, so field has to be declared first.
    SceneObject& text = world.add("text", &field);
    InputField& input = field.addElement<InputField>();
    TextLabel& label = text.addElement<TextLabel>();
    std::vector<std::string> changes;
    std::vector<std::string> asked;
};

TEST_F(Typing, EveryTypedOrErasedCharacterAndEveryPasteNotifiesAndTheLabelFollows) {
    EXPECT_TRUE(typeText(field, "1"));
    EXPECT_TRUE(typeText(field, "2"));
    EXPECT_TRUE(eraseBackward(field));
    EXPECT_TRUE(moveCaret(field, 0));
    EXPECT_FALSE(eraseBackward(field)); // nothing before the caret
    EXPECT_TRUE(eraseForward(field));
    // Typing gives "1" and "12", erasing gives "1", and erasing forward from the start gives "".
    // The backward erase at position 0 changed nothing and so adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", ""}));
    EXPECT_EQ(label.text(), "");

    input.setText("30");
    input.setText("30");
    EXPECT_EQ(changes.back(), "30");
    // Setting the same "30" again is no change: four entries from the edits and one from setText.
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(label.text(), "30");

    // A paste is one change, though each character is checked against the text before it.
    addValidator([](char32_t ch) { return ch == 'x' ? U'\0' : ch; });
    EXPECT_TRUE(moveCaret(field, 2));
    EXPECT_TRUE(typeText(field, "4x5"));
    // The 4 goes in at position 2. The x is then asked about at position 3 and refused, so the
    // caret stays there and the 5 is asked about with the same text and position.
    EXPECT_EQ(asked, (std::vector<std::string>{"30|2|4", "304|3|x", "304|3|5"}));
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(changes.back(), "3045");
    EXPECT_EQ(label.text(), "3045");
    EXPECT_FALSE(typeText(field, "xx")) << "all refused: no change";
    EXPECT_EQ(changes.size(), 6u);
}

// The label takes each keystroke as an edit of its text; a label that the program wrote meanwhile,
// or a field shown through another label, takes the whole text again rather than an edit of text
// that is not the field's.
TEST_F(Typing, TheLabelHoldsTheFieldsTextWhoeverWroteItLast) {
    typeText(field, "ab");
    // Puts the caret between a and b, so the next character is an insertion and not an append.
    moveCaret(field, 1);
    typeText(field, "ç");
    EXPECT_EQ(label.text(), "açb");

    // The label no longer holds the field's text. Inserting only the d would corrupt it, so the
    // whole text must be written again.
    label.setText("program");
    typeText(field, "d");
    EXPECT_EQ(label.text(), "açdb");

    SceneObject& other = world.add("other", &field);
    TextLabel& otherLabel = other.addElement<TextLabel>();
    otherLabel.setText("x");
    input.setTextComponent(other.ref());
    // The new label held "x", so an erase applied to its own text could not give the right result.
    eraseBackward(field);
    EXPECT_EQ(otherLabel.text(), "açb");
    input.setTextComponent(text.ref());
    // Going back to the first label brings it up to date at once, with no further edit: it last
    // showed the text that still had the d.
    EXPECT_EQ(label.text(), "açb");
}

TEST_F(Typing, EditingFinishesOnEnterAndWhenTheFocusLeavesNotWhileTyping) {
    std::vector<std::string> finished;
    input.onEndEdit().addListener([&](std::string t) { finished.push_back(t); });
    SceneObject& elsewhere = world.add("elsewhere");
    ASSERT_TRUE(focus(field));
    ASSERT_TRUE(typeText(field, "18"));
    EXPECT_TRUE(finished.empty());
    // Enter reports "18" but leaves the field usable, so the next character starts a new round of
    // editing.
    ASSERT_TRUE(finishEditing(field));
    ASSERT_TRUE(typeText(field, "0"));
    // The field already has the focus, so focusing it again must not count as leaving it; "180" is
    // reported only when the focus moves elsewhere.
    ASSERT_TRUE(focus(field));
    EXPECT_EQ(finished, std::vector<std::string>{"18"});
    ASSERT_TRUE(focus(elsewhere));
    EXPECT_EQ(finished, (std::vector<std::string>{"18", "180"}));
}

TEST_F(Typing, ValidatorsAreChainedAndTheLastAnswerCounts) {
    struct Case {
        const char* name;
        std::vector<std::function<char32_t(char32_t)>> validators;
        std::string typed;
        std::string result;
    };
    const auto digitsOnly = [](char32_t ch) { return (ch >= '0' && ch <= '9') ? ch : U'\0'; };
    const auto everything = [](char32_t ch) { return ch; };
    const auto refuseAll = [](char32_t) { return U'\0'; };
    // Moves a to z up by 32 places, so 'a' (97) becomes 'A' (65); other characters pass unchanged.
    const auto upper = [](char32_t ch) -> char32_t {
        return (ch >= 'a' && ch <= 'z') ? static_cast<char32_t>(ch - 32) : ch;
    };
    // The third row shows that a refusal is not final: digitsOnly refuses the a, yet the validator
    // after it accepts it. The last row shows that the answer itself is inserted, not the typed
    // character.
    const Case cases[] = {
        {"no validator", {}, "a1", "a1"},
        {"digits", {digitsOnly}, "a1b2", "12"},
        {"last accepts what the first refused", {digitsOnly, everything}, "a1", "a1"},
        {"last refuses", {everything, refuseAll}, "a1", ""},
        {"last replaces the character", {digitsOnly, upper}, "a1", "A1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world for each row keeps text and validators from carrying over into the next.
        TestWorld local;
        auto& object = local.add("field");
        auto& guarded = object.addElement<InputField>();
        for (const auto& v : c.validators) {
            // Each validator is asked about the typed character, as only ch is passed on to v; the
            // text and position are ignored here.
            guarded.addValidator([v](const std::string&, int, char32_t ch) { return v(ch); });
        }
        typeText(object, c.typed);
        EXPECT_EQ(guarded.text(), c.result);
    }
}

TEST_F(Typing, EachValidatorIsAskedWithTheTextThePositionAndTheTypedCharacter) {
    addValidator([](char32_t ch) { return ch == 'x' ? U'\0' : ch; });
    addValidator([](char32_t ch) { return ch; });
    typeText(field, "ab");
    // Two validators and two characters make four questions. Both validators see the same text and
    // position, because the character goes in only after the whole chain has answered.
    EXPECT_EQ(asked, (std::vector<std::string>{"|0|a", "|0|a", "a|1|b", "a|1|b"}));
}

TEST_F(Typing, ACharacterTheValidatorsRefuseIsSignalledOnce) {
    int refused = 0;
    input.onRefused().addListener([&] { ++refused; });
    addValidator([](char32_t ch) { return ch == 'x' ? U'\0' : ch; });
    typeText(field, "1x2x");
    // Refusals are counted by character even within one paste: "1x2x" holds two x, so there are
    // two signals.
    EXPECT_EQ(refused, 2);
    // A read-only field refuses the action, not a character.
    input.setReadOnly(true);
    typeText(field, "3");
    EXPECT_EQ(refused, 2);
}

TEST_F(Typing, AReadOnlyFieldRefusesTheUserButTakesTextFromTheProgram) {
    input.setText("15");
    input.setReadOnly(true);
    EXPECT_FALSE(typeText(field, "3"));
    EXPECT_FALSE(eraseBackward(field));
    EXPECT_FALSE(eraseForward(field));
    // Read-only blocks changes, not movement, so the caret can still be moved through the text.
    EXPECT_TRUE(moveCaret(field, 0));
    input.setText("");
    // The program's two sets are notified as usual, while the three refused user actions leave no
    // entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"15", ""}));
    EXPECT_EQ(label.text(), "");
}

// Every try of the user's to change a read-only field is told once, so that the scene can say
// why nothing happens; moving the caret, the program's own text and an editable field tell nothing.
TEST_F(Typing, AReadOnlyFieldTellsEachAttemptToEditIt) {
    int attempts = 0;
    input.onReadOnlyEdit().addListener([&] { ++attempts; });
    // Pressing an editable field is accepted but is no attempt to get past read-only, so the count
    // stays at 0.
    EXPECT_TRUE(pressField(field));
    typeText(field, "12");
    eraseBackward(field);
    EXPECT_EQ(attempts, 0);

    input.setReadOnly(true);
    EXPECT_TRUE(pressField(field));
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(typeText(field, "345")) << "a paste into a read-only field is one attempt";
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(eraseBackward(field));
    EXPECT_FALSE(eraseForward(field));
    // One for the press, one for the paste and one for each of the two erases.
    EXPECT_EQ(attempts, 4);
    // Enter has no editing to finish in a read-only field: it presses it.
    int finished = 0;
    input.onEndEdit().addListener([&](const std::string&) { ++finished; });
    EXPECT_TRUE(finishEditing(field));
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(finished, 0);
    moveCaret(field, 0);
    input.setText("7");
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(input.text(), "7");

    // A field the user cannot reach is not pressed.
    input.setInteractable(false);
    // Both conditions are tried separately: first a field that is shown but not interactable, then
    // one that is interactable but hidden.
    EXPECT_FALSE(pressField(field));
    input.setInteractable(true);
    field.setActive(false);
    EXPECT_FALSE(pressField(field));
    EXPECT_EQ(attempts, 5);
}

TEST_F(Typing, TypingReplacesTheSelectionAndCountsCharactersNotBytes) {
    typeText(field, "dəqiqə");
    // Six characters but eight bytes in UTF-8, since each ə takes two.
    EXPECT_EQ(input.length(), 6u);
    input.moveCaret(1);
    // The second argument keeps the selection's start at 1, so characters 1 to 4 are selected and
    // the typed ş replaces all four. The caret then stands after it, at 2.
    input.moveCaret(5, true);
    typeText(field, "ş");
    EXPECT_EQ(input.text(), "dşə");
    EXPECT_EQ(input.caret(), 2u);
    input.selectAll();
    eraseBackward(field);
    EXPECT_EQ(label.text(), "");
}

// Editing works on bytes at the caret: it must step over whole characters, including the
// U+FFFD that stands for a stray byte in text the program set.
TEST_F(Typing, EditsInTheMiddleStepOverWholeCharactersEvenAfterAStrayByte) {
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one of them.
    input.setText("aş\xFF"
                  "b");
    EXPECT_EQ(input.text(), "aş\uFFFDb");
    EXPECT_EQ(input.length(), 4u);
    // Position 3 is just after the U+FFFD, so the erase must remove all three of its UTF-8 bytes
    // together.
    moveCaret(field, 3);
    eraseBackward(field);
    EXPECT_EQ(input.text(), "aşb");
    // The erase left the caret at 2, so the text becomes "aşəqb"; erasing forward from 1 then
    // removes the two-byte ş.
    typeText(field, "əq");
    moveCaret(field, 1);
    eraseForward(field);
    EXPECT_EQ(input.text(), "aəqb");
    moveCaret(field, 4);
    // Selects backward, from 4 to 2, so the caret comes before the selection's start. The q and b
    // are replaced just as in a forward selection, and the caret ends after the ü, at 3.
    moveCaret(field, 2, true);
    typeText(field, "ü");
    EXPECT_EQ(input.text(), "aəü");
    EXPECT_EQ(input.caret(), 3u);
    EXPECT_EQ(label.text(), "aəü");
}

TEST_F(Typing, TheZeroCharacterIsNeverInserted) {
    // Zero is how a validator refuses a character, so it cannot also stand for one to insert.
    EXPECT_FALSE(input.type(U'\0'));
    EXPECT_TRUE(changes.empty());
}

TEST_F(Controls, AssistiveTechnologyNamesAFieldByItsCaptionAndOtherControlsByWhatTheyShow) {
    auto& field = world.add("Height");
    field.addElement<InputField>().setDescription("Boy, santimetrlə");
    // This is what the field holds, not what it is called, so it must not turn up as the name.
    world.add("HeightText", &field).addElement<TextLabel>().setText("172");
    auto& bareField = world.add("Weight");
    // Has no description, so the object's own name is used.
    bareField.addElement<InputField>();
    auto& list = world.add("Sex");
    auto& dropdown = list.addElement<Dropdown>();
    dropdown.addOption("Qadın");
    dropdown.refreshShownValue();
    auto& captioned = world.add("Activity");
    auto& levels = captioned.addElement<Dropdown>();
    // A description takes precedence over the caption of a dropdown; the list above, which has
    // none, is named by its caption.
    levels.setDescription("Fəallıq səviyyəsi");
    levels.addOption("Az hərəkətli");
    levels.refreshShownValue();
    auto& button = world.add("Calculate");
    button.addElement<Button>().setDescription("not read: the button shows its text");
    // A button's shown text comes before its description, and the markup is taken out of it.
    world.add("CalculateLabel", &button).addElement<RichTextLabel>().setText("<b>Hesabla</b>");
    auto& icon = world.add("Back");
    icon.addElement<Button>().setDescription("Geri");
    auto& bare = world.add("Close");
    bare.addElement<Button>();
    // The label is empty and there is no description, so the name falls back to that of the
    // object, "Close".
    world.add("CloseLabel", &bare).addElement<TextLabel>();

    struct Case {
        const SceneObject* object;
        std::string name;
    };
    for (const Case& c : {Case{&field, "Boy, santimetrlə"}, Case{&bareField, "Weight"},
                          Case{&list, "Qadın"}, Case{&captioned, "Fəallıq səviyyəsi"},
                          Case{&button, "Hesabla"}, Case{&icon, "Geri"}, Case{&bare, "Close"}}) {
        EXPECT_EQ(accessibleName(*c.object), c.name);
    }
    EXPECT_TRUE(operable(icon));
    icon.button()->setInteractable(false);
    EXPECT_FALSE(operable(icon));
    // An object with no control on it cannot be operated.
    EXPECT_FALSE(operable(world.add("Plain")));
}

TEST_F(Controls, AssistiveTechnologyReadsTextsThatNoControlShows) {
    auto& result = world.add("Index");
    result.addElement<RichTextLabel>().setText("<color=#FF0000><b>23,15</b></color> kq/m²");
    auto& button = world.add("Calculate");
    button.addElement<Button>();
    auto& caption = world.add("CalculateLabel", &button);
    caption.addElement<TextLabel>().setText("Hesabla");
    auto& empty = world.add("Verdict");
    empty.addElement<TextLabel>();
    auto& share = world.add("IronShare");
    auto& shareLabel = share.addElement<TextLabel>();
    shareLabel.setText("30 %");
    // The spoken text replaces the shown "30 %" when the label is read out.
    shareLabel.setSpokenText("Dəmir: 4,2 mq, gündəlik normanın 30 %-i");
    EXPECT_EQ(accessibleText(share), "Dəmir: 4,2 mq, gündəlik normanın 30 %-i");
    EXPECT_EQ(accessibleText(result), "23,15 kq/m²");
    // Reading the caption as well would say the same words twice.
    EXPECT_EQ(accessibleText(caption), "") << "the button's name says it already";
    EXPECT_EQ(accessibleText(empty), "");
}

TEST(Markup, OnlyTheMarkupsOwnTagsAreTakenOut) {
    struct Case {
        std::string_view markup;
        std::string_view plain;
    };
    // A tag the markup does not know, a bare < or >, and a tag that is never closed with > all
    // stay as they are, so ordinary text with comparison signs survives.
    for (const Case& c : {Case{"<i>a</i><u>b</u><size=20>c</size>", "abc"},
                          Case{"<16 və >40", "<16 və >40"}, Case{"1 < 2 <b>və</b> 3", "1 < 2 və 3"},
                          Case{"<span>x</span>", "<span>x</span>"}, Case{"a <b", "a <b"}}) {
        EXPECT_EQ(withoutMarkup(c.markup), c.plain) << c.markup;
    }
}

} // namespace
} // namespace ui::test
