/*
 * Turns one script line into a typed command or an error. parseScriptLine() takes the first word,
 * finds its reader in a table and hands it an Arguments, which gives out the rest of the line from
 * left to right. A wrong or left-over argument throws BadLine, which parseScriptLine() turns into
 * a ScriptError, so that this exception stays inside. Nothing runs here: whether a target or an
 * operation exists is found out when the command is carried out.
 */
#include "headless/script_command.h"

#include "headless/quoted_text.h"
#include "platform/char_conv.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace headless {

namespace {

// The carriage return counts as a blank, so that lines ending in CR LF read like others. A text of
// blanks alone gives an empty view, and the result points into the given text.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Thrown inside the reader of one line and turned into a ScriptError at its end.
struct BadLine {
    std::string message;
};

// The arguments after the command word, read from left to right; the last argument of some commands
// is the rest of the line.
class Arguments {
public:
    Arguments(std::string_view verb, std::string_view rest) : m_verb(verb), m_rest(rest) {}

    // Takes the text up to the next blank, which stays in m_rest until the next trimming: after
    // "toggle", the rest " Sound on" gives "Sound" and leaves " on".
    std::string_view word(std::string_view what) {
        m_rest = trimmed(m_rest);
        if (m_rest.empty()) {
            throw BadLine{std::string(m_verb) + " needs " + std::string(what)};
        }
        const auto end = m_rest.find_first_of(" \t");
        const std::string_view word = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view{} : m_rest.substr(end);
        return word;
    }

    // A target is one word, so its path cannot hold a blank.
    TargetPath target() {
        auto path = parseTargetPath(word("a target"));
        if (!path) {
            throw BadLine{path.error().message};
        }
        return std::move(path).value();
    }

    // The rest of the line as a text: quoted, or as it stands without surrounding blanks.
    std::string text(std::string_view what) {
        if (!hasMore()) {
            throw BadLine{std::string(m_verb) + " needs " + std::string(what)};
        }
        auto text = readTextArgument(m_rest);
        // The text takes the whole rest, so it has to be the last argument, and readers that
        // finish with it need no end().
        m_rest = {};
        if (!text) {
            throw BadLine{"malformed quoted text: close it with \" and escape only \\\", \\\\, "
                          "\\n or \\t"};
        }
        return *text;
    }

    template <class Number>
    Number number(std::string_view what, Number minimum) {
        const std::string_view text = word(what);
        Number value = 0;
        const auto [end, error] =
            platform::fromChars(text.data(), text.data() + text.size(), value);
        // The number has to fill the whole word, so "3x" is refused. isfinite() is needed beside
        // the minimum, because neither NaN nor plus infinity compares less than it.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
            value < minimum) {
            throw BadLine{std::string(m_verb) + " needs " + std::string(what) + ", not '" +
                          std::string(text) + "'"};
        }
        return value;
    }

    bool hasMore() const { return !trimmed(m_rest).empty(); }

    // Refuses anything left on the line.
    void end() const {
        if (hasMore()) {
            throw BadLine{"unexpected '" + std::string(trimmed(m_rest)) + "' after " +
                          std::string(m_verb)};
        }
    }

private:
    std::string_view m_verb;
    std::string_view m_rest;
};

// The command is built before this body runs, so end() sees what is left after its last argument
// was read.
template <class Command>
ScriptCommand finished(Arguments& args, Command command) {
    args.end();
    return command;
}

CallCommand readCall(Arguments& args) {
    const std::string_view name = args.word("Component.Operation");
    const auto dot = name.find('.');
    // Splits at the first dot, with text required on both sides: "A.b.c" gives the component "A"
    // and the operation "b.c", while ".b" and "A." are refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        throw BadLine{"call needs Component.Operation, not '" + std::string(name) + "'"};
    }
    CallCommand call{std::string(name.substr(0, dot)), std::string(name.substr(dot + 1)),
                     std::nullopt};
    // The argument kind is not known here, so a missing argument stays nullopt, and
    // Driver::callArgument() decides whether one was needed.
    if (args.hasMore()) {
        call.argument = args.text("an argument");
    }
    return call;
}

// "rect", "visible" or "text" after the target of state and tree chooses the detail of the lines.
StateDetail readDetail(Arguments& args, std::string_view verb) {
    // The detail is optional: a target alone gives Elements.
    if (!args.hasMore()) {
        return StateDetail::Elements;
    }
    const std::string_view word = args.word("rect, visible or text");
    if (word == "rect") {
        return StateDetail::Rect;
    }
    if (word == "visible") {
        return StateDetail::Visible;
    }
    if (word == "text") {
        return StateDetail::Text;
    }
    throw BadLine{std::string(verb) + " takes only rect, visible or text after the target, not '" +
                  std::string(word) + "'"};
}

template <class Command>
ScriptCommand readStateOf(Arguments& args, std::string_view verb) {
    auto target = args.target();
    const StateDetail detail = readDetail(args, verb);
    return finished(args, Command{std::move(target), detail});
}

// A longer wait would run for minutes of real time, one frame after another.
constexpr double maxWaitSeconds = 3600;

using Reader = std::function<ScriptCommand(Arguments&)>;

// Built at the first call and shared afterwards; its keys view string literals, which last as long
// as the program. A new command needs an entry here, a type in ScriptCommand and a carryOut() in
// the driver.
const std::map<std::string_view, Reader>& readers() {
    static const std::map<std::string_view, Reader> table = {
        {"wait",
         [](Arguments& a) {
             const double seconds = a.number<double>("a number of seconds from 0", 0);
             // Exactly 3600 passes; number() has already refused negative and non-finite values.
             if (seconds > maxWaitSeconds) {
                 throw BadLine{"wait takes at most an hour of scene time at once"};
             }
             return finished(a, WaitCommand{seconds});
         }},
        {"click", [](Arguments& a) { return finished(a, ClickCommand{a.target()}); }},
        {"type",
         [](Arguments& a) -> ScriptCommand {
             // The target is read first, because text() then takes everything up to the end of the
             // line.
             auto target = a.target();
             return TypeCommand{std::move(target), a.text("a text")};
         }},
        {"commit", [](Arguments& a) { return finished(a, CommitCommand{a.target()}); }},
        {"erase",
         [](Arguments& a) {
             auto target = a.target();
             return finished(a, EraseCommand{std::move(target),
                                             a.number<int>("a whole number of characters", 0)});
         }},
        {"set-text",
         [](Arguments& a) -> ScriptCommand {
             auto target = a.target();
             return SetTextCommand{std::move(target), a.text("a text")};
         }},
        {"toggle",
         [](Arguments& a) {
             auto target = a.target();
             const std::string_view state = a.word("on or off");
             if (state != "on" && state != "off") {
                 throw BadLine{"toggle needs on or off, not '" + std::string(state) + "'"};
             }
             return finished(a, ToggleCommand{std::move(target), state == "on"});
         }},
        {"select",
         [](Arguments& a) {
             auto target = a.target();
             return finished(a,
                             SelectCommand{std::move(target), a.number<int>("an option index", 0)});
         }},
        {"slide",
         [](Arguments& a) {
             auto target = a.target();
             // -HUGE_VALF as the minimum lets every finite number pass, negative ones included.
             return finished(
                 a, SlideCommand{std::move(target), a.number<float>("a number", -HUGE_VALF)});
         }},
        {"wheel",
         [](Arguments& a) {
             auto target = a.target();
             return finished(
                 a, WheelCommand{std::move(target), a.number<float>("a number", -HUGE_VALF)});
         }},
        {"call", [](Arguments& a) -> ScriptCommand { return readCall(a); }},
        {"text", [](Arguments& a) { return finished(a, TextCommand{a.target()}); }},
        {"state", [](Arguments& a) { return readStateOf<StateCommand>(a, "state"); }},
        {"tree", [](Arguments& a) { return readStateOf<TreeCommand>(a, "tree"); }},
        {"store",
         [](Arguments& a) { return finished(a, StoreCommand{std::string(a.word("a key"))}); }},
        {"restart", [](Arguments& a) { return finished(a, RestartCommand{}); }},
        {"key",
         [](Arguments& a) {
             // Names are compared exactly: "Tab" is found, "tab" is refused.
             static const std::map<std::string_view, Key> keys = {{"Tab", Key::Tab},
                                                                  {"Shift+Tab", Key::ShiftTab},
                                                                  {"Escape", Key::Escape},
                                                                  {"Enter", Key::Enter}};
             const std::string_view name = a.word("Tab, Shift+Tab, Escape or Enter");
             const auto key = keys.find(name);
             if (key == keys.end()) {
                 throw BadLine{"key needs Tab, Shift+Tab, Escape or Enter, not '" +
                               std::string(name) + "'"};
             }
             return finished(a, KeyCommand{key->second});
         }},
        {"focused", [](Arguments& a) { return finished(a, FocusedCommand{}); }},
        {"tagged",
         [](Arguments& a) { return finished(a, TaggedCommand{std::string(a.word("a tag"))}); }},
    };
    return table;
}

} // namespace

// Only the first character of the prefix is compared, after leading blanks, so a line counts as
// printed even if the rest of the prefix was changed. No command word can start with that
// character.
bool isPrintedLine(std::string_view line) {
    return trimmed(line).starts_with(printedPrefix.front());
}

ScriptLine parseScriptLine(std::string_view line) {
    const std::string_view content = trimmed(line);
    // Gives neither a command nor an error, which runLine() takes as success. run() has dropped
    // printed lines already; the test here covers one given to runLine() directly.
    if (content.empty() || content.front() == '#' || isPrintedLine(content)) {
        return std::monostate{};
    }
    // For a command word alone end is npos: substr() then takes the whole content, and the
    // arguments start empty.
    const auto end = content.find_first_of(" \t");
    const std::string_view verb = content.substr(0, end);
    const auto reader = readers().find(verb);
    if (reader == readers().end()) {
        return ScriptError{"unknown command '" + std::string(verb) + "'"};
    }
    Arguments args(verb, end == std::string_view::npos ? std::string_view{} : content.substr(end));
    try {
        return reader->second(args);
    } catch (const BadLine& bad) {
        return ScriptError{bad.message};
    }
}

} // namespace headless
