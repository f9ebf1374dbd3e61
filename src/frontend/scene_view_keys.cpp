// The keyboard and input methods on the view: the screen's keys (focus steps, back, moves), the
// focused control's keys, editing and the clipboard in fields, and what an input method asks.
#include "frontend/scene_view.h"
#include "ui/input_actions.h"
#include "ui/input_rules.h"
#include "ui/scene.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <map>
#include <variant>

namespace frontend {

namespace {

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// What the key means to the screen, by the rule every front end follows.
std::optional<ui::KeyCommand> screenKey(const QKeyEvent& event) {
    // Built once, at the first call. A key that is not listed, such as a letter or Return, gives
    // nullopt and is left to the focused control.
    static const std::map<int, ui::Key> keys{{Qt::Key_Tab, ui::Key::Tab},
                                             {Qt::Key_Backtab, ui::Key::Tab},
                                             {Qt::Key_Escape, ui::Key::Escape},
                                             {Qt::Key_Left, ui::Key::Left},
                                             {Qt::Key_Right, ui::Key::Right},
                                             {Qt::Key_Up, ui::Key::Up},
                                             {Qt::Key_Down, ui::Key::Down},
                                             {Qt::Key_PageUp, ui::Key::PageUp},
                                             {Qt::Key_PageDown, ui::Key::PageDown},
                                             {Qt::Key_Home, ui::Key::Home},
                                             {Qt::Key_End, ui::Key::End}};
    const auto found = keys.find(event.key());
    if (found == keys.end()) {
        return std::nullopt;
    }
    // Control and Meta both count as control below, since Qt swaps the two on macOS.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Backtab is Shift+Tab, whether or not Shift is still reported.
    return ui::keyCommand(
        found->second, {.shift = event.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier),
                        .alt = bool(modifiers & Qt::AltModifier),
                        .control = bool(modifiers & (Qt::ControlModifier | Qt::MetaModifier))});
}

} // namespace

// Needs a scene, which keyPressEvent has checked. When the step finds no target, focus, scroll
// position and ring all stay as they are.
void SceneView::moveFocus(ui::FocusStep step) {
    if (ui::SceneObject* target = ui::focusStepTarget(*m_scene, step)) {
        giveFocus(*target);
        ui::scrollIntoView(*target);
        m_mirror.setFocusRingShown(true);
    }
}

// Returns true for a key that only scrolled as well, so the event stays accepted. The ring appears
// only when the focus really went to another object, which is why the focused one is noted before
// the move.
bool SceneView::moveKey(ui::MoveKey key) {
    const ui::SceneObject* before = m_scene->focused();
    if (!ui::moveByKey(*m_scene, key)) {
        return false;
    }
    if (m_scene->focused() != before) {
        m_mirror.setFocusRingShown(true);
    }
    return true;
}

// Offers the key to one taker after another: the open list, focus steps, back, the focused
// control, and last the moves among controls. The first that uses it ends the search. The event is
// accepted at the start and handed back with ignore() only when no taker wanted it.
void SceneView::keyPressEvent(QKeyEvent* event) {
    if (m_scene == nullptr) {
        event->ignore();
        return;
    }
    event->accept();
    requestFrame();
    // The open list comes first, so it can use keys that would otherwise move the focus or go
    // back. A key it declines goes on to the steps below.
    if (m_popup.isOpen() && m_popup.key(*event)) {
        return;
    }
    const std::optional<ui::KeyCommand> command = screenKey(*event);
    if (command && std::holds_alternative<ui::FocusStep>(*command)) {
        moveFocus(std::get<ui::FocusStep>(*command));
        return;
    }
    if (command && std::holds_alternative<ui::BackCommand>(*command)) {
        ui::pressBackAction(*m_scene);
        return;
    }
    // The control goes before the moves: Left steps the caret in a field and the value on a
    // slider, and moves among controls only where the focused one has no use for it.
    if (ui::SceneObject* focused = ui::keyTarget(*m_scene);
        focused != nullptr && controlKey(*focused, *event)) {
        return;
    }
    // Focus steps and back have returned above, so a command that gets here is read as a move. A
    // further kind added to KeyCommand needs its own branch before this, as std::get throws on a
    // mismatch.
    if (!command || !moveKey(std::get<ui::MoveKey>(*command))) {
        event->ignore();
    }
}

// Tries editing first, so that in a field a space is typed and does not activate. False sends the
// key on to the moves.
bool SceneView::controlKey(ui::SceneObject& focused, QKeyEvent& event) {
    const int key = event.key();
    if (focused.input() != nullptr && editKey(focused, event)) {
        return true;
    }
    // Return gets past editKey because its text is a control character, not a printable one. This
    // test must stay ahead of the next, which would activate the field again instead of finishing
    // the edit.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focused.input() != nullptr) {
        ui::finishEditing(focused);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        m_mirror.setFocusRingShown(true);
        activate(focused, std::nullopt);
        return true;
    }
    // Up and Down belong to the slider too, so they do not leave it. Page Up, Home and the like
    // fall through and return false.
    if (focused.slider() != nullptr) {
        if (key == Qt::Key_Left || key == Qt::Key_Down) {
            ui::stepSlider(focused, -1);
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Up) {
            ui::stepSlider(focused, 1);
            return true;
        }
    }
    return false;
}

// True means that the key was taken, even when it changed nothing, such as Copy without a
// selection. False comes only from the last branch, for keys without printable text: Up and Down
// thus still reach the moves among controls.
bool SceneView::editKey(ui::SceneObject& field, QKeyEvent& event) {
    const bool extend = event.modifiers() & Qt::ShiftModifier;
    // The platform's shortcuts are matched before single keys, since they can share a key: where
    // Shift+Delete means Cut, the Delete branch would otherwise take it.
    if (event.matches(QKeySequence::Paste)) {
        ui::typeText(field, utf8(QGuiApplication::clipboard()->text()));
    } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
        // Without a selection the clipboard keeps what it had and Cut erases nothing. With one,
        // the text is copied before the erase, while it can still be read.
        if (field.input()->hasSelection()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(ui::selectedText(field)));
            if (event.matches(QKeySequence::Cut)) {
                ui::eraseBackward(field);
            }
        }
    } else if (event.matches(QKeySequence::SelectAll)) {
        ui::selectAll(field);
    } else if (event.key() == Qt::Key_Backspace) {
        ui::eraseBackward(field);
    } else if (event.key() == Qt::Key_Delete) {
        ui::eraseForward(field);
    } else if (event.key() == Qt::Key_Left) {
        ui::stepCaret(field, ui::CaretStep::PreviousCharacter, extend);
    } else if (event.key() == Qt::Key_Right) {
        ui::stepCaret(field, ui::CaretStep::NextCharacter, extend);
    } else if (event.key() == Qt::Key_Home) {
        ui::stepCaret(field, ui::CaretStep::Start, extend);
    } else if (event.key() == Qt::Key_End) {
        ui::stepCaret(field, ui::CaretStep::End, extend);
    } else {
        const QString text = event.text();
        // The test for empty text is needed because all_of is true for an empty range, so a bare
        // Shift or a function key would pass as typing. Control and Meta combinations are refused
        // even when they carry text; Alt is not, since it can compose characters.
        const bool printable =
            !text.isEmpty() &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) &&
            !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (!printable) {
            return false;
        }
        ui::typeText(field, utf8(text));
    }
    return true;
}

void SceneView::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    ui::SceneObject* focused = m_scene != nullptr ? m_scene->focused() : nullptr;
    // Only committed text is typed. An event that carries nothing but a composition in progress,
    // or that comes while no field has the focus, changes nothing.
    if (focused != nullptr && focused->input() != nullptr && !event->commitString().isEmpty()) {
        ui::typeText(*focused, utf8(event->commitString()));
        requestFrame();
    }
}

QVariant SceneView::inputMethodQuery(Qt::InputMethodQuery query) const {
    // No scene, no focus and a focused control that is not a field all end as a null input, which
    // the cases below answer with "disabled" and "no hints".
    const ui::SceneObject* focused = m_scene != nullptr ? m_scene->focused() : nullptr;
    const ui::InputField* input = focused != nullptr ? focused->input() : nullptr;
    switch (query) {
    case Qt::ImEnabled:
        // A read-only field can hold the focus but takes no input method, in line with giveFocus,
        // which hides the keyboard for it.
        return input != nullptr && !input->readOnly() && input->interactable();
    case Qt::ImHints:
        if (input == nullptr) {
            return int(Qt::ImhNone);
        }
        // The types are listed without a default, so that a compiler can warn when a new one has
        // no hint chosen.
        switch (input->contentType()) {
        case ui::ContentType::Integer:
            return int(Qt::ImhDigitsOnly);
        case ui::ContentType::Decimal:
            return int(Qt::ImhFormattedNumbersOnly);
        case ui::ContentType::Standard:
            break;
        }
        return int(Qt::ImhNone);
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

} // namespace frontend
