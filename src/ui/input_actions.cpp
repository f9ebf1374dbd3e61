/*
 * Turns user actions into calls on an object's elements. Most functions go through act(), which
 * finds the element with usable(), runs a lambda on it inside one runEvent() of the scene and
 * returns the lambda's answer. focus() needs no element and starts its event itself, while
 * selectedText() only reads and starts none. A hidden, missing or non-interactable element is
 * refused before an event starts; a false from the lambda comes after one has run.
 */
#include "ui/input_actions.h"

#include "ui/scene.h"
#include "ui/utf8.h"

#include <algorithm>

namespace ui {

namespace {

// The element E of `object` when the object is shown and E accepts user actions, else nullptr.
template <class E>
E* usable(SceneObject& object) {
    E* element = object.element<E>();
    if (element == nullptr || !element->enabled() || !object.activeInHierarchy()) {
        return nullptr;
    }
    // Decided at compile time, so that an element type without interactable() can be used here
    // too.
    if constexpr (std::is_base_of_v<Selectable, E>) {
        if (!element->interactable()) {
            return nullptr;
        }
    }
    return element;
}

// Runs `action` on the usable element E of `object` as one event; false when there is none.
template <class E, class F>
bool act(SceneObject& object, F&& action) {
    E* element = usable<E>(object);
    if (element == nullptr) {
        return false;
    }
    // Carries the action's answer out of the lambda. Neither the element nor the object is used
    // after runEvent(), since the event may end by destroying them.
    bool applied = true;
    object.scene().runEvent([&] { applied = action(*element); });
    return applied;
}

} // namespace

bool click(SceneObject& object) {
    // A button takes the click even when it is unusable: the toggle is tried only on an object
    // that has no button at all.
    if (object.button() != nullptr) {
        return act<Button>(object, [](Button& b) {
            b.press();
            return true;
        });
    }
    return act<Toggle>(object, [](Toggle& t) {
        t.setIsOn(!t.isOn());
        return true;
    });
}

bool setToggle(SceneObject& object, bool on) {
    return act<Toggle>(object, [on](Toggle& t) {
        t.setIsOn(on);
        return true;
    });
}

bool chooseOption(SceneObject& object, std::int32_t index) {
    return act<Dropdown>(object, [index](Dropdown& d) {
        d.setValue(index);
        return true;
    });
}

bool moveSlider(SceneObject& object, float value) {
    return act<Slider>(object, [value](Slider& s) {
        s.setValue(value);
        return true;
    });
}

bool focus(SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    object.scene().runEvent([&] { object.scene().setFocus(&object); });
    return true;
}

bool typeText(SceneObject& object, std::string_view text) {
    // A single key goes through paste() as well, so listeners hear of one change for each call,
    // however many characters it brings.
    return act<InputField>(object, [text](InputField& field) { return field.paste(text); });
}

bool pressField(SceneObject& object) {
    return act<InputField>(object, [](InputField& field) {
        field.press();
        return true;
    });
}

bool finishEditing(SceneObject& object) {
    return act<InputField>(object, [](InputField& field) {
        // endEdit() would notify onEndEdit although nothing could be edited; press() tells the
        // read-only listeners instead.
        if (field.readOnly()) {
            field.press();
        } else {
            field.endEdit();
        }
        return true;
    });
}

bool eraseBackward(SceneObject& object) {
    return act<InputField>(object, [](InputField& field) { return field.deleteBackward(); });
}

bool eraseForward(SceneObject& object) {
    return act<InputField>(object, [](InputField& field) { return field.deleteForward(); });
}

bool moveCaret(SceneObject& object, std::size_t position, bool extendSelection) {
    return act<InputField>(object, [&](InputField& field) {
        field.moveCaret(position, extendSelection);
        return true;
    });
}

bool stepCaret(SceneObject& object, CaretStep step, bool extendSelection) {
    return act<InputField>(object, [&](InputField& field) {
        const std::size_t caret = field.caret();
        const std::size_t start = std::min(field.selectionAnchor(), caret);
        const std::size_t end = std::max(field.selectionAnchor(), caret);
        // With characters 2 to 5 selected, a plain left arrow goes to 2 and a right arrow to 5,
        // whichever end the caret is at. When extending, the arrow steps from the caret itself.
        const bool collapse = field.hasSelection() && !extendSelection;
        std::size_t position = 0;
        switch (step) {
        case CaretStep::PreviousCharacter:
            // The position is unsigned: 0 - 1 would wrap to a huge number, which moveCaret() would
            // clamp to the end of the text.
            position = collapse ? start : (caret > 0 ? caret - 1 : 0);
            break;
        case CaretStep::NextCharacter:
            // May lie one past the end; moveCaret() clamps it.
            position = collapse ? end : caret + 1;
            break;
        case CaretStep::Start:
            position = 0;
            break;
        case CaretStep::End:
            position = field.length();
            break;
        }
        field.moveCaret(position, extendSelection);
        return true;
    });
}

bool selectAll(SceneObject& object) {
    return act<InputField>(object, [](InputField& field) {
        // This call puts both caret and anchor at 0; the next one moves the caret alone and leaves
        // the anchor there.
        field.moveCaret(0);
        field.moveCaret(field.length(), true);
        return true;
    });
}

std::string selectedText(const SceneObject& object) {
    const InputField* field = object.input();
    if (field == nullptr || !field->hasSelection()) {
        return {};
    }
    const std::size_t start = std::min(field->selectionAnchor(), field->caret());
    const std::size_t end = std::max(field->selectionAnchor(), field->caret());
    // Selection positions count code points, so the text is decoded before it is cut. In "aéb", 1
    // to 2 selects "é", which is two bytes in the result.
    const std::u32string characters = decodeUtf8(field->text());
    const std::size_t from = std::min(start, characters.size());
    const std::size_t to = std::min(end, characters.size());
    return encodeUtf8(std::u32string_view(characters).substr(from, to - from));
}

bool beginDrag(SceneObject& object) {
    return act<ScrollView>(object, [](ScrollView& view) {
        view.beginDrag();
        return true;
    });
}

bool drag(SceneObject& object, float dx, float dy) {
    return act<ScrollView>(object, [&](ScrollView& view) {
        // Movement counts only while the content is held; without a beginDrag() before it, the
        // content stays where it is.
        if (!view.dragging()) {
            return false;
        }
        view.dragBy(dx, dy);
        return true;
    });
}

bool endDrag(SceneObject& object) {
    return act<ScrollView>(object, [](ScrollView& view) {
        // Read before letting go, because the answer tells whether there was a hold to release.
        const bool held = view.dragging();
        view.endDrag();
        return held;
    });
}

bool scrollWheel(SceneObject& object, float dx, float dy) {
    return act<ScrollView>(object, [&](ScrollView& view) {
        view.wheel(dx, dy);
        return true;
    });
}

} // namespace ui
