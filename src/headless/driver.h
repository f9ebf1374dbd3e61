#pragma once

#include "headless/script_command.h"
#include "ui/keyboard_focus.h"
#include "ui/value.h"

#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>

namespace host {
class SceneRunner;
}

namespace ui {
class Scene;
class SceneObject;
} // namespace ui

namespace headless {

// Runs a scene without a window: the clock moves only when a script says so, and every command
// acts through the same paths as real input. Its output is a transcript: the script written back,
// each command followed by what it printed (what the inspecting commands tell, "not clickable T",
// "error: line N: ..." for a line that failed), every printed line starting with `printedPrefix`.
class Driver final {
public:
    // Acts on the scenes of `scenes`, which has opened its first scene.
    Driver(host::SceneRunner& scenes, std::ostream& out);

    // Runs the script one line at a time, writing each line back with its printed lines under
    // it; a failed line is reported and the next one runs. Printed lines that the script holds
    // from an earlier run are left out and not counted in line numbers. False when any line
    // failed.
    bool run(std::istream& script);
    // Runs one script line, numbered `lineNumber` in messages, and writes what it printed; false
    // when it failed.
    bool runLine(std::string_view line, int lineNumber);

    // The scene running now.
    ui::Scene& scene() const;

private:
    struct Failure {
        std::string message;
    };

    void execute(const ScriptCommand& command);
    // One command each.
    void carryOut(const WaitCommand& c);
    void carryOut(const ClickCommand& c);
    void carryOut(const TypeCommand& c);
    void carryOut(const CommitCommand& c);
    void carryOut(const EraseCommand& c);
    void carryOut(const SetTextCommand& c);
    void carryOut(const ToggleCommand& c);
    void carryOut(const SelectCommand& c);
    void carryOut(const SlideCommand& c);
    void carryOut(const WheelCommand& c);
    void carryOut(const CallCommand& c);
    void carryOut(const TextCommand& c);
    void carryOut(const StateCommand& c);
    void carryOut(const TreeCommand& c);
    void carryOut(const StoreCommand& c);
    void carryOut(const RestartCommand& c);
    void carryOut(const KeyCommand& c);
    void carryOut(const FocusedCommand& c);
    void carryOut(const TaggedCommand& c);
    // The argument `c` gives an operation that takes `takes`, read as a binding would.
    static ui::Argument callArgument(const CallCommand& c, ui::ArgumentKind takes);
    // Prints that a control refused a user's action.
    void notClickable(const TargetPath& path);
    void pressKey(Key key);
    void wait(double seconds);
    // Replaces the scene if one asked for another; a failed load keeps the current scene and
    // fails the line.
    void switchScenes();
    // Lets the focus follow the open focus scope, as the window does at every frame.
    void followFocus();
    // Writes the lines printed since the last call to the transcript, each under the prefix.
    void writePrinted();

    ui::SceneObject& target(const TargetPath& path) const;
    // The first shown object at or under `path` that carries an element `E`; `what` names it in
    // the error when there is none.
    template <class E>
    ui::SceneObject& shownWith(const TargetPath& path, std::string_view what) const;
    // The first object at or under `path`, hidden ones included, that shows a text.
    ui::SceneObject& withText(const TargetPath& path) const;

    host::SceneRunner& m_scenes;
    std::ostream& m_transcript;
    // What the line running now printed.
    std::ostringstream m_printed;
    ui::FocusScopeFollower m_focusFollower;
    const ui::Scene* m_followedScene = nullptr;
};

} // namespace headless
