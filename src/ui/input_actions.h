#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

class SceneObject;

// What the user does, as both backends report it. Each call runs as one event of the object's
// scene (validators, notifications, then the destructions asked for during it) and returns false,
// doing nothing, when the object is hidden, lacks the element, or the element refuses the action.

// Clicks the object's button, or flips its toggle.
bool click(SceneObject& object);
// Sets the object's toggle to `on`.
bool setToggle(SceneObject& object, bool on);
// Chooses option `index` of the object's dropdown.
bool chooseOption(SceneObject& object, std::int32_t index);
// Moves the object's slider to `value`.
bool moveSlider(SceneObject& object, float value);

// Gives the object the input focus (an input field, a dropdown, anything shown).
bool focus(SceneObject& object);
// Types `text` (UTF-8) into the object's input field at the caret, character by character.
bool typeText(SceneObject& object, std::string_view text);
// Presses the object's input field (a tap or a click on it, Enter or Space on a read-only one, a
// screen reader's activate): a read-only field tells why it takes no typing.
bool pressField(SceneObject& object);
// Presses Enter in the object's input field: its editing is finished; a read-only field, which
// has none, is pressed.
bool finishEditing(SceneObject& object);
// Erases the selection or the character before the caret of the object's input field.
bool eraseBackward(SceneObject& object);
// Erases the selection or the character after the caret of the object's input field.
bool eraseForward(SceneObject& object);
// Moves the caret of the object's input field (read-only fields too).
bool moveCaret(SceneObject& object, std::size_t position, bool extendSelection = false);

// Where an arrow, Home or End key sends the caret.
enum class CaretStep { PreviousCharacter, NextCharacter, Start, End };
// Moves the caret of the object's input field one step, as editing keys do: without
// `extendSelection`, an arrow collapses a selection to its own side instead of moving on.
bool stepCaret(SceneObject& object, CaretStep step, bool extendSelection = false);
// Selects the whole text of the object's input field, the caret at its end.
bool selectAll(SceneObject& object);
// The selected characters (UTF-8) of the object's input field; empty when nothing is selected.
std::string selectedText(const SceneObject& object);

// Takes hold of the object's scroll view content.
bool beginDrag(SceneObject& object);
// Drags the held content by (dx, dy) layout units, y down.
bool drag(SceneObject& object, float dx, float dy);
// Lets go of the held content.
bool endDrag(SceneObject& object);
// Turns the wheel over the object's scroll view by (dx, dy), y down.
bool scrollWheel(SceneObject& object, float dx, float dy);

} // namespace ui
