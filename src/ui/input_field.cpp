/*
 * Edits UTF-8 text by character position, keeping a byte offset beside both the caret and the
 * anchor. Whole texts enter through store(), which makes them valid UTF-8, as byteOffset()
 * requires. User edits pass their checks and meet in replace(), which updates text, length and
 * caret together, then the label, then the listeners. The label's object and text revision,
 * remembered at each showing, tell showEdit() whether the label can be edited in place or needs
 * the whole text.
 */
#include "ui/input_field.h"

#include "ui/scene_object.h"
#include "ui/utf8.h"

#include <algorithm>

namespace ui {

// The record of the label last shown in is not copied either, so the clone's first edit writes its
// whole text to its label instead of patching it.
InputField::InputField(const InputField& other)
    : Selectable(other), m_text(other.m_text), m_length(other.m_length), m_caret(other.m_caret),
      m_anchor(other.m_anchor), m_caretByte(other.m_caretByte), m_anchorByte(other.m_anchorByte),
      m_maxLength(other.m_maxLength), m_readOnly(other.m_readOnly),
      m_contentType(other.m_contentType), m_textComponent(other.m_textComponent),
      m_placeholder(other.m_placeholder), m_onValueChanged(other.m_onValueChanged),
      m_onEndEdit(other.m_onEndEdit) {}

void InputField::setText(std::string text) {
    if (text == m_text) {
        return;
    }
    setTextSilently(std::move(text));
    m_onValueChanged.notify(m_text);
}

void InputField::setTextSilently(std::string text) {
    store(std::move(text));
    showText();
    changed();
}

void InputField::setReadOnly(bool readOnly) {
    if (m_readOnly != readOnly) {
        m_readOnly = readOnly;
        changed();
    }
}

void InputField::setContentType(ContentType type) {
    if (m_contentType != type) {
        m_contentType = type;
        changed();
    }
}

void InputField::setTextComponent(Ref object) {
    m_textComponent = object;
    showText();
}

void InputField::setPlaceholder(Ref object) {
    m_placeholder = object;
    showText();
}

void InputField::moveCaret(std::size_t position, bool extendSelection) {
    position = std::min(position, m_length);
    // byteOffset() measures from the stored caret and anchor, so it must run before m_caret moves;
    // otherwise the new position would be paired with the old byte.
    m_caretByte = byteOffset(position);
    m_caret = position;
    if (!extendSelection) {
        m_anchor = m_caret;
        m_anchorByte = m_caretByte;
    }
    changed();
}

void InputField::selectAll() {
    m_anchor = 0;
    m_anchorByte = 0;
    m_caret = m_length;
    m_caretByte = m_text.size();
    changed();
}

void InputField::addValidator(CharacterValidator validator) {
    m_validators.push_back(std::move(validator));
}

bool InputField::type(char32_t ch) {
    if (ch == U'\0') {
        return false;
    }
    if (m_readOnly) {
        m_onReadOnlyEdit.notify();
        return false;
    }
    const std::size_t from = std::min(m_caret, m_anchor);
    const std::size_t to = std::max(m_caret, m_anchor);
    // The selection is about to be replaced, so it does not count: with a limit of 5, a full field
    // with 2 characters selected counts as 3 and takes the character.
    if (m_maxLength != 0 && m_length - (to - from) >= m_maxLength) {
        m_onRefused.notify();
        return false;
    }
    char32_t accepted = ch;
    for (const auto& validator : m_validators) {
        // Each validator gets the character as typed, not an earlier validator's answer, and a
        // text that still holds the selection.
        accepted = validator(m_text, static_cast<int>(from), ch);
    }
    if (accepted == U'\0') {
        m_onRefused.notify();
        return false;
    }
    replace(from, to, std::u32string_view(&accepted, 1));
    return true;
}

bool InputField::paste(std::string_view text) {
    if (m_readOnly) {
        m_onReadOnlyEdit.notify();
        return false;
    }
    bool any = false;
    {
        // Makes replace() stop before showing and notifying. The guard clears the flag when the
        // block ends, even by an exception, and before the notification below, so that an edit
        // made by a listener is shown and notified as usual.
        m_pasting = true;
        const struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_pasting};
        for (char32_t ch : decodeUtf8(text)) {
            // type() stands on the left so that it runs for each character; the other way round,
            // typing would stop after the first one accepted.
            any = type(ch) || any;
        }
    }
    if (any) {
        // The label missed the separate edits of the paste, so it takes the whole text.
        showText();
        changed();
        m_onValueChanged.notify(m_text);
    }
    return any;
}

bool InputField::deleteBackward() {
    if (m_readOnly) {
        m_onReadOnlyEdit.notify();
        return false;
    }
    if (hasSelection()) {
        replace(std::min(m_caret, m_anchor), std::max(m_caret, m_anchor), {});
        return true;
    }
    if (m_caret == 0) {
        return false;
    }
    replace(m_caret - 1, m_caret, {});
    return true;
}

bool InputField::deleteForward() {
    if (m_readOnly) {
        m_onReadOnlyEdit.notify();
        return false;
    }
    if (hasSelection()) {
        replace(std::min(m_caret, m_anchor), std::max(m_caret, m_anchor), {});
        return true;
    }
    if (m_caret >= m_length) {
        return false;
    }
    replace(m_caret, m_caret + 1, {});
    return true;
}

void InputField::press() {
    if (m_readOnly) {
        m_onReadOnlyEdit.notify();
    }
}

void InputField::endEdit() {
    m_onEndEdit.notify(m_text);
}

void InputField::remap(const CloneMap& map) {
    m_textComponent = map.remap(m_textComponent);
    m_placeholder = map.remap(m_placeholder);
    m_onValueChanged.remap(map);
    m_onEndEdit.remap(map);
}

void InputField::replace(std::size_t from, std::size_t to, std::u32string_view insert) {
    // Both offsets are taken while the text, caret and anchor are still the old ones, which
    // byteOffset() walks from.
    const std::size_t fromByte = byteOffset(from);
    const std::size_t toByte = byteOffset(to);
    const std::string inserted = encodeUtf8(insert);
    m_text.replace(fromByte, toByte - fromByte, inserted);
    // Replacing characters 1 to 3 of "abcd" by "é" gives "aéd": length 4 - 2 + 1 = 3, caret 1 + 1
    // = 2, caret byte 1 + 2 = 3.
    m_length = m_length - (to - from) + insert.size();
    m_caret = m_anchor = from + insert.size();
    m_caretByte = m_anchorByte = fromByte + inserted.size();
    if (m_pasting) {
        return;
    }
    showEdit(fromByte, toByte - fromByte, inserted);
    changed();
    m_onValueChanged.notify(m_text);
}

void InputField::store(std::string text) {
    // Edits step over whole code points, which a stray byte is not; valid text stays as it is.
    m_text = encodeUtf8(decodeUtf8(text));
    m_length = countCodePoints(m_text);
    // Caret and anchor keep their places where the new text is long enough: a caret at 8 goes to 5
    // in a text of 5 characters.
    m_caret = std::min(m_caret, m_length);
    m_anchor = std::min(m_anchor, m_length);
    m_caretByte = m_anchorByte = 0;
    // One walk finds both offsets. It includes position m_length, because the caret may stand
    // after the last character, where there is no code point left to step over.
    for (std::size_t position = 0, byte = 0; position <= m_length; ++position) {
        if (position == m_caret) {
            m_caretByte = byte;
        }
        if (position == m_anchor) {
            m_anchorByte = byte;
        }
        byte = position < m_length ? nextCodePoint(m_text, byte) : byte;
    }
}

std::size_t InputField::byteOffset(std::size_t position) const {
    // Distances are taken larger minus smaller, as the positions are unsigned. With the anchor at
    // 2 and the caret at 90, position 88 is reached by two steps back from the caret.
    const bool nearAnchor = (position > m_anchor ? position - m_anchor : m_anchor - position) <
                            (position > m_caret ? position - m_caret : m_caret - position);
    std::size_t at = nearAnchor ? m_anchor : m_caret;
    std::size_t byte = nearAnchor ? m_anchorByte : m_caretByte;
    for (; at < position; ++at) {
        byte = nextCodePoint(m_text, byte);
    }
    // The text is valid UTF-8: a code point starts at every byte that does not continue one.
    for (; at > position; --at) {
        // Continuation bytes have the bits 10xxxxxx, so stepping back over a three-byte character
        // passes two of them and stops at its first byte.
        do {
            --byte;
        } while ((static_cast<unsigned char>(m_text[byte]) & 0xC0) == 0x80);
    }
    return byte;
}

Label* InputField::shownLabel() const {
    SceneObject* shown = m_textComponent.get();
    if (shown == nullptr) {
        return nullptr;
    }
    if (Label* label = shown->text()) {
        return label;
    }
    return shown->richText();
}

void InputField::showText() {
    if (SceneObject* hint = m_placeholder.get()) {
        hint->setActive(m_text.empty());
    }
    Label* label = shownLabel();
    if (label == nullptr) {
        // Forgets the last label, so that a later edit does not patch one that missed changes in
        // between.
        m_shownIn = ObjectId::None;
        return;
    }
    label->setText(m_text);
    m_shownIn = m_textComponent.get()->id();
    // Read after setText(), so that the field's own write is not taken for somebody else's change.
    m_shownRevision = label->textRevision();
}

void InputField::showEdit(std::size_t from, std::size_t count, std::string_view with) {
    Label* label = shownLabel();
    // Another object or a moved revision means the label may hold a different text, in which these
    // byte offsets would point to the wrong place.
    if (label == nullptr || m_textComponent.get()->id() != m_shownIn ||
        label->textRevision() != m_shownRevision) {
        showText();
        return;
    }
    if (SceneObject* hint = m_placeholder.get()) {
        hint->setActive(m_text.empty());
    }
    label->editText(from, count, with);
    m_shownRevision = label->textRevision();
}

bool showsFieldText(const SceneObject& object) {
    const auto shows = [&object](const SceneObject* field) {
        return field != nullptr && field->input() != nullptr &&
               field->input()->textComponent().get() == &object;
    };
    // The parent may be null, which the lambda answers with false.
    return shows(&object) || shows(object.parent());
}

} // namespace ui
