#pragma once

#include "headless/target_path.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace headless {

// One command of a headless script per struct; the driver carries each out as a user or the scene
// would.
struct WaitCommand {
    double seconds = 0;
};
struct ClickCommand {
    TargetPath target;
};
struct TypeCommand {
    TargetPath target;
    std::string text;
};
struct CommitCommand {
    TargetPath target;
};
struct EraseCommand {
    TargetPath target;
    int count = 0;
};
struct SetTextCommand {
    TargetPath target;
    std::string text;
};
struct ToggleCommand {
    TargetPath target;
    bool on = false;
};
struct SelectCommand {
    TargetPath target;
    int index = 0;
};
struct SlideCommand {
    TargetPath target;
    float value = 0;
};
struct WheelCommand {
    TargetPath target;
    float pixels = 0;
};
struct CallCommand {
    std::string component;
    std::string operation;
    std::optional<std::string> argument;
};
struct TextCommand {
    TargetPath target;
};
// How much a state line tells. A behaviour test asks for what the elements show, only whether the
// object is shown and what its controls allow, or only whether it is shown and the text it shows;
// only a test of the layout asks for the laid-out rectangle, so that a change of look leaves the
// transcripts of behaviour alone.
enum class StateDetail { Elements, Rect, Visible, Text };
struct StateCommand {
    TargetPath target;
    StateDetail detail = StateDetail::Elements;
};
struct TreeCommand {
    TargetPath target;
    StateDetail detail = StateDetail::Elements;
};
struct StoreCommand {
    std::string key;
};
struct RestartCommand {};
// A key of the keyboard, pressed with the focus where it is.
enum class Key { Tab, ShiftTab, Escape, Enter };
struct KeyCommand {
    Key key = Key::Tab;
};
struct FocusedCommand {};
// Names every shown object that carries a tag, in creation order.
struct TaggedCommand {
    std::string tag;
};

using ScriptCommand =
    std::variant<WaitCommand, ClickCommand, TypeCommand, CommitCommand, EraseCommand,
                 SetTextCommand, ToggleCommand, SelectCommand, SlideCommand, WheelCommand,
                 CallCommand, TextCommand, StateCommand, TreeCommand, StoreCommand, RestartCommand,
                 KeyCommand, FocusedCommand, TaggedCommand>;

// A line that cannot be carried out, with the reason.
struct ScriptError {
    std::string message;
};

// Blank lines, comments (first non-blank character '#') and printed lines read as std::monostate.
using ScriptLine = std::variant<std::monostate, ScriptCommand, ScriptError>;

// The driver writes the script back with what each command printed on the lines under it, each
// line starting with this, so that a script and its transcript are one file.
inline constexpr std::string_view printedPrefix = "> ";

// Whether `line` is one that a run printed (its first non-blank character is '>'): reading the
// script again skips it, and the run prints it anew.
bool isPrintedLine(std::string_view line);

// Reads one line of a script (without its line break; a trailing carriage return is ignored).
ScriptLine parseScriptLine(std::string_view line);

} // namespace headless
