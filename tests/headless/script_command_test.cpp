/*
 * Checks the headless script reader through its results alone: a line goes to parseScriptLine,
 * which gives nothing, a command or an error, and the tests unpack that variant. Accepted lines
 * pass through parsedAs, which expects one command type; refused lines are matched against part of
 * their message. Target paths and text quoting are also tested directly, below the level of a
 * whole line. The tests share no state and can run in any order.
 */
#include "headless/quoted_text.h"
#include "headless/script_command.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

// Unpacks two nested variants: the line must hold a ScriptCommand, and that must hold Command. A
// mismatch is recorded with ADD_FAILURE, because the fatal ASSERT macros need a function returning
// void. The caller then gets a default Command, so its own comparison may fail as well.
template <class Command>
Command parsedAs(std::string_view line) {
    const ScriptLine parsed = parseScriptLine(line);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << line << ": " << error->message;
        return {};
    }
    const auto* command = std::get_if<ScriptCommand>(&parsed);
    // The pointer is null when the line was read as blank or a comment, so that case must be
    // tested before the dereference. It is reported with the same words as a wrong command type.
    if (command == nullptr || !std::holds_alternative<Command>(*command)) {
        ADD_FAILURE() << line << ": read as another command";
        return {};
    }
    return std::get<Command>(*command);
}

TEST(ScriptLine, SkipsBlankLinesCommentsAndPrintedOutput) {
    // The second output line contains the word error and an unknown command, yet the leading >
    // makes the whole line skipped.
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment",
                             "> Title = \"x\"", "> error: line 2: unknown command 'jump'", " >"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parseScriptLine(line))) << line;
    }
}

TEST(ScriptLine, ReadsTextAsTheRestOfTheLineOrQuoted) {
    struct Case {
        const char* line;
        const char* text;
    };
    // Unquoted text loses its outer blanks, keeps its inner ones and takes a backslash literally,
    // so a\nb stays four characters. Only quotes keep outer blanks, turn escapes into characters
    // and allow an empty text.
    const Case cases[] = {
        {"type Height 170", "170"},
        {"type Height   two words  ", "two words"},
        {"type Height \"  padded  \"", "  padded  "},
        {R"(type Height "say \"hi\"\\\n\t")", "say \"hi\"\\\n\t"},
        {R"(type Height a\nb)", R"(a\nb)"},
        {"type Height \"\"", ""},
        {"type Height ə ğ ı ş ç ö ü", "ə ğ ı ş ç ö ü"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsedAs<TypeCommand>(c.line).text, c.text) << c.line;
    }
}

TEST(ScriptLine, ReadsEveryCommand) {
    EXPECT_DOUBLE_EQ(parsedAs<WaitCommand>("wait 0.25").seconds, 0.25);
    EXPECT_EQ(parsedAs<ClickCommand>("click Menu/Buttons[2]").target.spelling, "Menu/Buttons[2]");
    EXPECT_EQ(parsedAs<CommitCommand>("commit Height").target.spelling, "Height");
    EXPECT_EQ(parsedAs<EraseCommand>("erase Height 3").count, 3);
    EXPECT_EQ(parsedAs<SetTextCommand>("set-text Title Salam").text, "Salam");
    EXPECT_TRUE(parsedAs<ToggleCommand>("toggle Night on").on);
    EXPECT_FALSE(parsedAs<ToggleCommand>("toggle Night off").on);
    EXPECT_EQ(parsedAs<SelectCommand>("select Gender 1").index, 1);
    EXPECT_FLOAT_EQ(parsedAs<SlideCommand>("slide Volume -2.5").value, -2.5f);
    EXPECT_EQ(parsedAs<TextCommand>("text Calc.Result").target.spelling, "Calc.Result");
    EXPECT_EQ(parsedAs<StateCommand>("state @screen[1]").target.spelling, "@screen[1]");
    EXPECT_EQ(parsedAs<TreeCommand>("tree Root").target.spelling, "Root");
    // With no word after the target the detail is Elements; the other details must be named.
    EXPECT_EQ(parsedAs<StateCommand>("state Root").detail, StateDetail::Elements);
    EXPECT_EQ(parsedAs<StateCommand>("state Root rect").detail, StateDetail::Rect);
    EXPECT_EQ(parsedAs<StateCommand>("state Root visible").detail, StateDetail::Visible);
    EXPECT_EQ(parsedAs<TreeCommand>("tree Root rect").detail, StateDetail::Rect);
    EXPECT_EQ(parsedAs<TreeCommand>("tree Root visible").detail, StateDetail::Visible);
    EXPECT_EQ(parsedAs<StateCommand>("state Root text").detail, StateDetail::Text);
    EXPECT_EQ(parsedAs<TreeCommand>("tree @screen[1]  text ").detail, StateDetail::Text);
    EXPECT_EQ(parsedAs<StoreCommand>("store SelectedTheme").key, "SelectedTheme");
    // There is no field to compare; parsedAs itself records a failure if the line is read as
    // anything else.
    parsedAs<RestartCommand>("restart");
    EXPECT_EQ(parsedAs<TaggedCommand>("tagged screen").tag, "screen");

    const CallCommand plain = parsedAs<CallCommand>("call ScreenControl.ShowBodyCalc");
    EXPECT_EQ(plain.component, "ScreenControl");
    EXPECT_EQ(plain.operation, "ShowBodyCalc");
    // A call without an argument gives an empty optional, not an empty string.
    EXPECT_FALSE(plain.argument.has_value());
    EXPECT_EQ(parsedAs<CallCommand>("call Menu.OpenScene \" Main \"").argument, " Main ");
}

TEST(ScriptLine, RefusesMalformedLinesWithAReason) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is only a part of the expected one. Several inputs sit just past a limit: 3601
    // seconds is one more than the hour allowed, and nan is refused although common number parsers
    // accept it.
    const Case cases[] = {
        {"jump Root", "unknown command 'jump'"},
        {"wait", "wait needs"},
        {"wait -1", "wait needs a number of seconds from 0, not '-1'"},
        {"wait soon", "not 'soon'"},
        {"wait 3601", "at most an hour"},
        {"wait 1 2", "unexpected '2' after wait"},
        {"click", "click needs a target"},
        {"type Height", "type needs a text"},
        {"type Height \"open", "malformed quoted text"},
        {"type Height \"a\" b", "malformed quoted text"},
        {"type Height \"bad \\q\"", "malformed quoted text"},
        {"commit Height now", "unexpected 'now' after commit"},
        {"erase Height 1.5", "erase needs a whole number"},
        {"toggle Night maybe", "toggle needs on or off, not 'maybe'"},
        {"select Gender -1", "select needs an option index"},
        {"slide Volume nan", "slide needs a number"},
        {"call ScreenControl", "call needs Component.Operation"},
        {"call .Op", "call needs Component.Operation"},
        {"text Root extra", "unexpected 'extra' after text"},
        {"restart now", "unexpected 'now' after restart"},
        {"tagged", "tagged needs a tag"},
        {"state @", "missing tag"},
        {"state Root[x]", "bad index"},
        {"state Root/", "missing child name"},
        {"state A.b.c", "Component.field"},
        {"state Root size", "state takes only rect, visible or text after the target, not 'size'"},
        {"tree Root texts", "tree takes only rect, visible or text after the target, not 'texts'"},
        {"state Root visible rect", "unexpected 'rect' after state"},
        {"state Root text visible", "unexpected 'visible' after state"},
        {"tree Root text \"Salam\"", "unexpected '\"Salam\"' after tree"},
        {"tree Root rect rect", "unexpected 'rect' after tree"},
    };
    for (const Case& c : cases) {
        const ScriptLine parsed = parseScriptLine(c.line);
        const auto* error = std::get_if<ScriptError>(&parsed);
        // Must be fatal, since the next check dereferences the pointer; a line that is wrongly
        // accepted thus ends the test before the remaining cases.
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_NE(error->message.find(c.message), std::string::npos)
            << c.line << " gave: " << error->message;
    }
}

TEST(TargetPath, ReadsRootsAndSteps) {
    // The index 3 belongs to the root field, while the 0 after Minutes becomes a step of its own,
    // so the path has two steps: a child name, then a child index.
    const auto path = parseTargetPath("Energy.choiseobjects[3]/Minutes[0]").value();
    const auto& field = std::get<TargetPath::Field>(path.root);
    EXPECT_EQ(field.component, "Energy");
    EXPECT_EQ(field.field, "choiseobjects");
    EXPECT_EQ(field.index, 3u);
    ASSERT_EQ(path.steps.size(), 2u);
    EXPECT_EQ(std::get<TargetPath::ChildName>(path.steps[0]).name, "Minutes");
    EXPECT_EQ(std::get<TargetPath::ChildIndex>(path.steps[1]).index, 0u);

    const auto tagged = parseTargetPath("@screen[2]").value();
    EXPECT_EQ(std::get<TargetPath::Tag>(tagged.root).tag, "screen");
    EXPECT_EQ(std::get<TargetPath::Tag>(tagged.root).index, 2u);
    EXPECT_TRUE(tagged.steps.empty());

    // A tag without brackets gets index 0, the same as writing @row[0].
    const auto firstTagged = parseTargetPath("@row/Label").value();
    EXPECT_EQ(std::get<TargetPath::Tag>(firstTagged.root).index, 0u);
    EXPECT_EQ(firstTagged.steps.size(), 1u);

    // Unlike a tag or a field, a plain object name carries no index, so [1] becomes the first
    // step.
    const auto named = parseTargetPath("Menu[1]").value();
    EXPECT_EQ(std::get<TargetPath::ObjectName>(named.root).name, "Menu");
    EXPECT_EQ(std::get<TargetPath::ChildIndex>(named.steps.at(0)).index, 1u);
}

TEST(QuotedText, QuotesWhatReadTextArgumentReadsBack) {
    // The last text is a letter, a backslash and an n. If quote left the backslash single, it
    // would read back as a line feed.
    for (const char* text : {"", "plain", " a \"b\" \\ c\n\td ", "ə\\n"}) {
        EXPECT_EQ(readTextArgument(quote(text)), text) << quote(text);
    }
    // Fixes the exact spelling, which the round trip above can't do: it would also pass if quote
    // and readTextArgument changed together.
    EXPECT_EQ(quote("a\"b\\c\nd\te"), R"("a\"b\\c\nd\te")");
}

} // namespace
} // namespace headless
