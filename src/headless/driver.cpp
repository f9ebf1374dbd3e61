/*
 * Runs a script of commands against a scene without a window and writes a transcript. run() reads
 * the lines, drops those printed by an earlier run and passes the others to runLine(), which
 * carries out the command, then performs a requested scene switch and updates the focus. Output
 * collects in m_printed until writePrinted() moves it to the transcript under the prefix. A
 * command that cannot be carried out throws Failure, which runLine() turns into an error line, so
 * that the script goes on.
 */
#include "headless/driver.h"

#include "headless/quoted_text.h"
#include "headless/scene_lookup.h"
#include "headless/state_text.h"
#include "host/scene_runner.h"
#include "platform/key_value_store.h"
#include "ui/component_type.h"
#include "ui/input_actions.h"
#include "ui/keyboard_focus.h"
#include "ui/scene.h"
#include "ui/scene_file/indefinite_article.h"
#include "ui/scene_file/value_syntax.h"

#include <istream>
#include <ostream>

namespace headless {

namespace {

// Longer script lines are refused unread: a script such as /dev/zero has no end of line.
constexpr std::size_t maxLineLength = 64 * 1024;

// End means that nothing was left to read; a last line without an end of line still counts as
// Line.
enum class LineRead { Line, End, TooLong };

// The next line of `in`, without its end of line, in `line`.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    for (auto c = in.get(); c != std::istream::traits_type::eof(); c = in.get()) {
        if (c == '\n') {
            return LineRead::Line;
        }
        // Checked before the byte is added, so a line of exactly 65536 bytes passes and one more
        // byte is refused. The rest of the long line stays unread, which is why run() stops there.
        if (line.size() == maxLineLength) {
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? LineRead::End : LineRead::Line;
}

// The first object at or under `root`, hidden ones included, that shows a text: an input field, a
// text label or a rich-text label, in that order of preference on one object.
ui::SceneObject* firstWithText(ui::SceneObject& root) {
    ui::SceneObject* found = nullptr;
    visitSubtree(root, [&](ui::SceneObject& object, int) {
        if (object.input() || object.text() || object.richText()) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

// Checks in the same order as the set-text command, so that text reads back the element that
// set-text wrote. The object must carry one of the three, as firstWithText() ensures, because the
// last line dereferences richText() unchecked.
const std::string& shownText(const ui::SceneObject& object) {
    if (const ui::InputField* input = object.input()) {
        return input->text();
    }
    if (const ui::TextLabel* label = object.text()) {
        return label->text();
    }
    return object.richText()->text();
}

} // namespace

Driver::Driver(host::SceneRunner& scenes, std::ostream& out)
    : m_scenes(scenes), m_transcript(out) {}

ui::Scene& Driver::scene() const {
    return *m_scenes.scene();
}

bool Driver::run(std::istream& script) {
    bool ok = true;
    std::string line;
    // Advances only for lines that are kept, so that an error names the same line number when a
    // transcript is run again as a script.
    for (int number = 1;;) {
        const LineRead read = readLine(script, line);
        if (read == LineRead::End) {
            break;
        }
        if (read == LineRead::TooLong) {
            m_printed << "error: line " << number << " is longer than " << maxLineLength
                      << " bytes; the script stops there\n";
            writePrinted();
            return false;
        }
        // An editor may start the file with a byte-order mark, which is no part of its first line
        // but stays in the file written back.
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        std::string_view content = line;
        if (number == 1 && content.starts_with(byteOrderMark)) {
            content.remove_prefix(byteOrderMark.size());
        }
        if (isPrintedLine(content)) {
            continue;
        }
        m_transcript << line << '\n';
        // runLine() stands first, so that the line runs even when an earlier one failed.
        ok = runLine(content, number) && ok;
        ++number;
    }
    // A folder opens as a stream, and reading it fails.
    if (script.bad()) {
        m_printed << "error: the script cannot be read\n";
        writePrinted();
        return false;
    }
    return ok;
}

bool Driver::runLine(std::string_view line, int lineNumber) {
    const ScriptLine parsed = parseScriptLine(line);
    bool ok = true;
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        m_printed << "error: line " << lineNumber << ": " << error->message << '\n';
        ok = false;
    } else if (const auto* command = std::get_if<ScriptCommand>(&parsed)) {
        try {
            // A Failure here skips the scene switch and the focus step of this line; what was
            // printed before it stays and precedes the error.
            execute(*command);
            switchScenes();
            followFocus();
        } catch (const Failure& failure) {
            m_printed << "error: line " << lineNumber << ": " << failure.message << '\n';
            ok = false;
        }
    }
    writePrinted();
    return ok;
}

// Splits the output at its line ends, because one command can print several lines and each needs
// its own prefix. A last piece without an end of line is written as a line too.
void Driver::writePrinted() {
    const std::string lines = m_printed.str();
    std::string_view printed = lines;
    while (!printed.empty()) {
        const auto end = printed.find('\n');
        m_transcript << printedPrefix << printed.substr(0, end) << '\n';
        printed = end == std::string_view::npos ? std::string_view{} : printed.substr(end + 1);
    }
    m_printed.str({});
}

void Driver::switchScenes() {
    if (const auto switched = m_scenes.switchScenes(); !switched) {
        throw Failure{switched.error().message};
    }
}

// Moves the clock in steps of at most one frame. If framesPerSecond were 60, wait 0.04 would
// advance by 1/60, 1/60 and about 0.0067 seconds. The loop tests at its end, so wait 0 still
// advances the scene once, by 0 seconds.
void Driver::wait(double seconds) {
    constexpr double frame = 1.0 / ui::Scene::framesPerSecond;
    double left = seconds;
    do {
        const double step = std::min(left, frame);
        scene().advance(step);
        // Repeated subtraction can leave a tiny rest instead of 0; the bound in the loop's
        // condition keeps that rest from costing another frame.
        left -= step;
        switchScenes();
        followFocus();
    } while (left > 1e-9);
}

void Driver::followFocus() {
    if (&scene() != m_followedScene) {
        m_focusFollower = {};
        m_followedScene = &scene();
    }
    m_focusFollower.follow(scene());
}

ui::SceneObject& Driver::target(const TargetPath& path) const {
    const auto found = resolveTarget(scene(), path);
    if (!found) {
        throw Failure{found.error().message};
    }
    return *found.value();
}

template <class E>
ui::SceneObject& Driver::shownWith(const TargetPath& path, std::string_view what) const {
    E* element = target(path).findInChildren<E>();
    if (element == nullptr) {
        throw Failure{"no shown " + std::string(what) + " at or under " + path.spelling};
    }
    return element->object();
}

ui::SceneObject& Driver::withText(const TargetPath& path) const {
    ui::SceneObject* object = firstWithText(target(path));
    if (object == nullptr) {
        throw Failure{"no label or input field at or under " + path.spelling};
    }
    return *object;
}

// Keys act as in the window, through the keyboard rules of the UI layer.
void Driver::pressKey(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        ui::stepFocus(scene(), key == Key::Tab ? ui::FocusStep::Next : ui::FocusStep::Previous);
        return;
    case Key::Escape:
        ui::pressBackAction(scene());
        return;
    case Key::Enter:
        // Without a key target Enter does nothing. An input field ends its editing, while another
        // object is clicked; a refused click prints nothing here, unlike the click command.
        if (ui::SceneObject* focused = ui::keyTarget(scene())) {
            if (focused->input() != nullptr) {
                ui::finishEditing(*focused);
            } else {
                ui::click(*focused);
            }
        }
        return;
    }
}

void Driver::execute(const ScriptCommand& command) {
    std::visit([this](const auto& c) { carryOut(c); }, command);
}

// A refusal is output, not a fault: the line still counts as successful, so a script can check
// that a control refuses.
void Driver::notClickable(const TargetPath& path) {
    m_printed << "not clickable " << path.spelling << '\n';
}

void Driver::carryOut(const WaitCommand& c) {
    wait(c.seconds);
}

void Driver::carryOut(const ClickCommand& c) {
    ui::SceneObject& root = target(c.target);
    // A shown button anywhere under the target wins over an input field, even one that comes
    // earlier in the tree.
    if (ui::Button* button = root.findInChildren<ui::Button>()) {
        if (!ui::click(button->object())) {
            notClickable(c.target);
        }
        return;
    }
    // A tap on a field, as a finger gives it: the focus, and a read-only field says why.
    if (ui::InputField* field = root.findInChildren<ui::InputField>()) {
        ui::focus(field->object());
        if (!ui::pressField(field->object())) {
            notClickable(c.target);
        }
        return;
    }
    // No shown button was found, so one that this walk meets is hidden: that prints "not
    // clickable", while no button at all fails the line.
    bool hiddenButton = false;
    visitSubtree(root, [&](ui::SceneObject& object, int) {
        hiddenButton = object.button() != nullptr;
        return !hiddenButton;
    });
    if (!hiddenButton) {
        throw Failure{"no button at or under " + c.target.spelling};
    }
    notClickable(c.target);
}

void Driver::carryOut(const TypeCommand& c) {
    ui::SceneObject& field = shownWith<ui::InputField>(c.target, "input field");
    ui::focus(field);
    // The text is appended, wherever the caret stood before.
    ui::stepCaret(field, ui::CaretStep::End);
    ui::typeText(field, c.text);
}

void Driver::carryOut(const CommitCommand& c) {
    ui::SceneObject& field = shownWith<ui::InputField>(c.target, "input field");
    ui::focus(field);
    ui::finishEditing(field);
}

void Driver::carryOut(const EraseCommand& c) {
    ui::SceneObject& field = shownWith<ui::InputField>(c.target, "input field");
    ui::focus(field);
    ui::stepCaret(field, ui::CaretStep::End);
    // An empty or read-only field ends the erasing early.
    int erased = 0;
    // The count is tested first, so erase 0 removes nothing. With 3 characters and a count of 5,
    // the fourth call returns false and erased ends at 3.
    while (erased < c.count && ui::eraseBackward(field)) {
        ++erased;
    }
}

void Driver::carryOut(const SetTextCommand& c) {
    ui::SceneObject& object = withText(c.target);
    scene().runEvent([&] {
        if (ui::InputField* input = object.input()) {
            input->setText(c.text);
        } else if (ui::TextLabel* label = object.text()) {
            label->setText(c.text);
        } else {
            object.richText()->setText(c.text);
        }
    });
}

void Driver::carryOut(const ToggleCommand& c) {
    ui::SceneObject& object = shownWith<ui::Toggle>(c.target, "toggle");
    // A toggle already in the wanted state is left alone, because a click would flip it.
    if (object.toggle()->isOn() != c.on && !ui::click(object)) {
        notClickable(c.target);
    }
}

void Driver::carryOut(const SelectCommand& c) {
    ui::SceneObject& object = shownWith<ui::Dropdown>(c.target, "dropdown");
    const auto count = object.dropdown()->options().size();
    // The parser refuses a negative index, so the cast keeps its value. With 3 options, 2 is the
    // last index accepted and 3 fails the line, whereas a choice that the control refuses only
    // prints "not clickable".
    if (static_cast<std::size_t>(c.index) >= count) {
        throw Failure{c.target.spelling + " has " + std::to_string(count) + " options, no option " +
                      std::to_string(c.index)};
    }
    if (!ui::chooseOption(object, c.index)) {
        notClickable(c.target);
    }
}

void Driver::carryOut(const SlideCommand& c) {
    ui::SceneObject& object = shownWith<ui::Slider>(c.target, "slider");
    if (!ui::moveSlider(object, c.value)) {
        notClickable(c.target);
    }
}

void Driver::carryOut(const WheelCommand& c) {
    shownWith<ui::ScrollView>(c.target, "scroll view").scrollView()->wheel(0, c.pixels);
}

void Driver::carryOut(const CallCommand& c) {
    const auto found = findSoleComponent(scene(), c.component);
    if (!found) {
        throw Failure{found.error().message};
    }
    ui::Component& component = *found.value();
    // Looked up before the argument is read, because the operation's argument kind decides how the
    // text is read. These faults are thrown before runEvent(), so a call that fails on them
    // invokes nothing.
    const ui::Operation* operation = component.componentType().findOperation(c.operation);
    if (operation == nullptr) {
        throw Failure{c.component + " has no operation '" + c.operation + "'"};
    }
    const ui::Argument argument = callArgument(c, operation->argumentKind());
    scene().runEvent([&] { operation->invoke(component, argument); });
}

ui::Argument Driver::callArgument(const CallCommand& c, ui::ArgumentKind takes) {
    if (takes == ui::ArgumentKind::None) {
        if (c.argument) {
            throw Failure{c.component + "." + c.operation + " takes no argument"};
        }
        return {};
    }
    // A missing argument and an unreadable one both end up as nullopt; the message quotes the
    // argument only when there was one.
    const auto read = c.argument ? ui::scene_file::readArgument(*c.argument, takes) : std::nullopt;
    if (!read) {
        throw Failure{c.component + "." + c.operation + " takes " +
                      ui::scene_file::withArticle(ui::nameOf(takes)) +
                      (c.argument ? ", not '" + *c.argument + "'" : "")};
    }
    return *read;
}

void Driver::carryOut(const TextCommand& c) {
    const ui::SceneObject& object = withText(c.target);
    // quote() escapes line ends, so a text of several lines stays on one transcript line.
    m_printed << c.target.spelling << " = " << quote(shownText(object)) << '\n';
}

void Driver::carryOut(const StateCommand& c) {
    m_printed << stateLine(target(c.target), c.detail) << '\n';
}

void Driver::carryOut(const TreeCommand& c) {
    visitSubtree(target(c.target), [&](ui::SceneObject& object, int depth) {
        // The target has depth 0 and each level adds two spaces, so a grandchild is indented by
        // four.
        m_printed << std::string(static_cast<std::size_t>(depth) * 2, ' ')
                  << stateLine(object, c.detail) << '\n';
        return true;
    });
}

void Driver::carryOut(const StoreCommand& c) {
    if (!platform::KeyValueStore::isValidKey(c.key)) {
        throw Failure{"'" + c.key + "' is not a valid store key"};
    }
    m_printed << c.key << " = " << m_scenes.store().getInt(c.key) << '\n';
}

void Driver::carryOut(const RestartCommand&) {
    // The new scene could lie at the address of the old one, which the comparison in followFocus()
    // could not tell apart. Forgetting the address makes the next call start with a fresh
    // follower.
    m_followedScene = nullptr;
    if (const auto restarted = m_scenes.restart(); !restarted) {
        throw Failure{restarted.error().message};
    }
}

void Driver::carryOut(const KeyCommand& c) {
    pressKey(c.key);
}

void Driver::carryOut(const FocusedCommand&) {
    const ui::SceneObject* focused = scene().focused();
    m_printed << "focused = " << (focused != nullptr ? focused->name() : "none") << '\n';
}

void Driver::carryOut(const TaggedCommand& c) {
    const auto found = scene().findAllWithTag(c.tag);
    m_printed << '@' << c.tag << " =";
    if (found.empty()) {
        m_printed << " none";
    }
    for (const ui::SceneObject* object : found) {
        m_printed << ' ' << object->name();
    }
    m_printed << '\n';
}

} // namespace headless
