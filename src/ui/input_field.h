#pragma once

#include "ui/clone_map.h"
#include "ui/element.h"
#include "ui/ref.h"
#include "ui/signal.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class SceneObject;

// What kind of text a field expects; only a hint for the on-screen keyboard.
enum class ContentType { Standard, Integer, Decimal };

// A per-character check of typed text: given the field's text, the insert position (in characters)
// and the typed character, it answers the character to insert, or U'\0' to refuse it.
using CharacterValidator =
    std::function<char32_t(const std::string& text, int position, char32_t ch)>;

// An editable line of text with a caret and a selection. It shows its text through the label of
// the object `textComponent`, which it keeps equal to its own text. Positions count characters
// (Unicode code points), not bytes. Text that is not valid UTF-8 is stored with U+FFFD for each
// byte that starts no valid sequence. A typed or erased character edits the text in place at
// the caret, whose byte offset the field keeps: its cost does not grow with the text.
class Label;

class InputField : public Selectable {
public:
    InputField() = default;
    // A copy carries no validators and no refusal or read-only listeners: they are installed at
    // run time by the original's components.
    InputField(const InputField& other);
    InputField& operator=(const InputField&) = delete;

    // The text, in UTF-8.
    const std::string& text() const { return m_text; }
    // Sets the text from the program (read-only or not); notifies when it differs.
    void setText(std::string text);
    // Sets the text without notifying (scene loading).
    void setTextSilently(std::string text);
    // The number of characters of the text.
    std::size_t length() const { return m_length; }

    // Refuses typing and deleting by the user when on; the program can still set the text.
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The most characters the user may type into the field, 0 for no limit; a character that would
    // go beyond it is refused. The program's setText is not held to it.
    std::size_t maxLength() const { return m_maxLength; }
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    // The keyboard hint.
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);

    // The object whose text label (or rich-text label) shows the text; the label takes the
    // field's text when set here and at every change.
    const Ref& textComponent() const { return m_textComponent; }
    void setTextComponent(Ref object);
    // The object shown while the text is empty and hidden otherwise: a hint of what to type.
    const Ref& placeholder() const { return m_placeholder; }
    void setPlaceholder(Ref object);

    // The caret, between 0 and length().
    std::size_t caret() const { return m_caret; }
    // The other end of the selection; equal to caret() when nothing is selected.
    std::size_t selectionAnchor() const { return m_anchor; }
    // True when at least one character is selected.
    bool hasSelection() const { return m_anchor != m_caret; }
    // Moves the caret to `position` (clamped); with `extendSelection` the anchor stays.
    void moveCaret(std::size_t position, bool extendSelection = false);
    // Selects every character.
    void selectAll();

    // Adds a validator after those already there; the answer of the last one counts.
    void addValidator(CharacterValidator validator);
    // The number of validators installed.
    std::size_t validatorCount() const { return m_validators.size(); }

    // The user typed `ch` at the caret, replacing the selection; false when refused.
    bool type(char32_t ch);
    // The user typed every character of `text` (UTF-8) in turn, each checked by the validators
    // against the text before it; onValueChanged is notified once, at the end, so that a long paste
    // costs its listeners one change. False when all were refused.
    bool paste(std::string_view text);
    // The user erased the selection or the character before the caret; false when nothing changed.
    bool deleteBackward();
    // The user erased the selection or the character after the caret; false when nothing changed.
    bool deleteForward();

    // Called with the new text after every typed or erased character, every paste and every
    // changing setText.
    Signal<std::string>& onValueChanged() { return m_onValueChanged; }
    const Signal<std::string>& onValueChanged() const { return m_onValueChanged; }

    // The user pressed the field: a tap or a click on it, Enter or Space while it has the focus,
    // or a screen reader's activate. A read-only field tells onReadOnlyEdit; an editable one is
    // ready for typing and does nothing more.
    void press();
    // Called when the user tries to edit the field while it is read-only (press, a typed, pasted or
    // erased character), so that the scene can say why nothing happens. A paste tells it once.
    Signal<>& onReadOnlyEdit() { return m_onReadOnlyEdit; }

    // Called when the validators refused a typed character, or when the program refused the
    // whole text (refuseText), so that the scene can show it.
    Signal<>& onRefused() { return m_onRefused; }
    // Tells that an operation could not use the text typed, as a refused character is told.
    void refuseText() { m_onRefused.notify(); }

    // The user finished editing (pressed Enter, or the focus left the field): notifies onEndEdit
    // with the text.
    void endEdit();
    // Called with the text when the user finishes editing, so that work that needs the whole
    // number need not run on every character.
    Signal<std::string>& onEndEdit() { return m_onEndEdit; }
    const Signal<std::string>& onEndEdit() const { return m_onEndEdit; }

    // Retargets textComponent, the placeholder and the scene bindings into a clone.
    void remap(const CloneMap& map);

private:
    // Replaces characters [from, to) by `insert` and puts the caret after it; then notifies.
    void replace(std::size_t from, std::size_t to, std::u32string_view insert);
    // Stores the text, with the length and the byte offsets of the caret and the anchor.
    void store(std::string text);
    // The byte offset of character `position`, counted from the nearest end of the selection.
    std::size_t byteOffset(std::size_t position) const;
    // The label that shows the text, or nullptr.
    Label* shownLabel() const;
    // Shows the whole text in the label.
    void showText();
    // Shows an edit of `count` bytes at `from` replaced by `with`: in place, when the label still
    // holds the text this field last showed in it, else as the whole text.
    void showEdit(std::size_t from, std::size_t count, std::string_view with);

    std::string m_text;
    std::size_t m_length = 0;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    std::size_t m_caretByte = 0;
    std::size_t m_anchorByte = 0;
    std::size_t m_maxLength = 0;
    bool m_readOnly = false;
    // While a paste types its characters, the label, the revision and the listeners wait for its
    // end.
    bool m_pasting = false;
    ContentType m_contentType = ContentType::Standard;
    Ref m_textComponent;
    ObjectId m_shownIn = ObjectId::None; // the object whose label holds the text as last shown
    std::uint64_t m_shownRevision = 0;   // that label's text revision then
    Ref m_placeholder;
    std::vector<CharacterValidator> m_validators;
    Signal<std::string> m_onValueChanged;
    Signal<std::string> m_onEndEdit;
    Signal<> m_onRefused;
    Signal<> m_onReadOnlyEdit;
};

// True when `object` shows the text of the field on itself or on its parent: front ends keep that
// text inside the field, cut at its edges, however long it grows.
bool showsFieldText(const SceneObject& object);

} // namespace ui
