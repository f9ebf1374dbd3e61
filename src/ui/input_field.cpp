#include "ui/input_field.h"

#include "ui/scene_object.h"
#include "ui/utf8.h"

#include <algorithm>

namespace ui {

InputField::InputField(const InputField& other)
    : Selectable(other), text_(other.text_), length_(other.length_), caret_(other.caret_),
      anchor_(other.anchor_), caretByte_(other.caretByte_), anchorByte_(other.anchorByte_),
      maxLength_(other.maxLength_), readOnly_(other.readOnly_), contentType_(other.contentType_),
      textComponent_(other.textComponent_), placeholder_(other.placeholder_),
      onValueChanged_(other.onValueChanged_), onEndEdit_(other.onEndEdit_) {}

void InputField::setText(std::string text) {
    if (text == text_) {
        return;
    }
    setTextSilently(std::move(text));
    onValueChanged_.notify(text_);
}

void InputField::setTextSilently(std::string text) {
    store(std::move(text));
    showText();
    changed();
}

void InputField::setReadOnly(bool readOnly) {
    if (readOnly_ != readOnly) {
        readOnly_ = readOnly;
        changed();
    }
}

void InputField::setContentType(ContentType type) {
    if (contentType_ != type) {
        contentType_ = type;
        changed();
    }
}

void InputField::setTextComponent(Ref object) {
    textComponent_ = object;
    showText();
}

void InputField::setPlaceholder(Ref object) {
    placeholder_ = object;
    showText();
}

void InputField::moveCaret(std::size_t position, bool extendSelection) {
    position = std::min(position, length_);
    caretByte_ = byteOffset(position);
    caret_ = position;
    if (!extendSelection) {
        anchor_ = caret_;
        anchorByte_ = caretByte_;
    }
    changed();
}

void InputField::selectAll() {
    anchor_ = 0;
    anchorByte_ = 0;
    caret_ = length_;
    caretByte_ = text_.size();
    changed();
}

void InputField::addValidator(CharacterValidator validator) {
    validators_.push_back(std::move(validator));
}

bool InputField::type(char32_t ch) {
    if (readOnly_ || ch == U'\0') {
        return false;
    }
    const std::size_t from = std::min(caret_, anchor_);
    const std::size_t to = std::max(caret_, anchor_);
    if (maxLength_ != 0 && length_ - (to - from) >= maxLength_) {
        onRefused_.notify();
        return false;
    }
    char32_t accepted = ch;
    for (const auto& validator : validators_) {
        accepted = validator(text_, static_cast<int>(from), ch);
    }
    if (accepted == U'\0') {
        onRefused_.notify();
        return false;
    }
    replace(from, to, std::u32string_view(&accepted, 1));
    return true;
}

bool InputField::paste(std::string_view text) {
    bool any = false;
    {
        pasting_ = true;
        const struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{pasting_};
        for (char32_t ch : decodeUtf8(text)) {
            any = type(ch) || any;
        }
    }
    if (any) {
        showText();
        changed();
        onValueChanged_.notify(text_);
    }
    return any;
}

bool InputField::deleteBackward() {
    if (readOnly_) {
        return false;
    }
    if (hasSelection()) {
        replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
        return true;
    }
    if (caret_ == 0) {
        return false;
    }
    replace(caret_ - 1, caret_, {});
    return true;
}

bool InputField::deleteForward() {
    if (readOnly_) {
        return false;
    }
    if (hasSelection()) {
        replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
        return true;
    }
    if (caret_ >= length_) {
        return false;
    }
    replace(caret_, caret_ + 1, {});
    return true;
}

void InputField::endEdit() {
    onEndEdit_.notify(text_);
}

void InputField::remap(const CloneMap& map) {
    textComponent_ = map.remap(textComponent_);
    placeholder_ = map.remap(placeholder_);
    onValueChanged_.remap(map);
    onEndEdit_.remap(map);
}

void InputField::replace(std::size_t from, std::size_t to, std::u32string_view insert) {
    const std::size_t fromByte = byteOffset(from);
    const std::size_t toByte = byteOffset(to);
    const std::string inserted = encodeUtf8(insert);
    text_.replace(fromByte, toByte - fromByte, inserted);
    length_ = length_ - (to - from) + insert.size();
    caret_ = anchor_ = from + insert.size();
    caretByte_ = anchorByte_ = fromByte + inserted.size();
    if (pasting_) {
        return;
    }
    showEdit(fromByte, toByte - fromByte, inserted);
    changed();
    onValueChanged_.notify(text_);
}

void InputField::store(std::string text) {
    // Edits step over whole code points, which a stray byte is not; valid text stays as it is.
    text_ = encodeUtf8(decodeUtf8(text));
    length_ = countCodePoints(text_);
    caret_ = std::min(caret_, length_);
    anchor_ = std::min(anchor_, length_);
    caretByte_ = anchorByte_ = 0;
    for (std::size_t position = 0, byte = 0; position <= length_; ++position) {
        if (position == caret_) {
            caretByte_ = byte;
        }
        if (position == anchor_) {
            anchorByte_ = byte;
        }
        byte = position < length_ ? nextCodePoint(text_, byte) : byte;
    }
}

std::size_t InputField::byteOffset(std::size_t position) const {
    const bool nearAnchor = (position > anchor_ ? position - anchor_ : anchor_ - position) <
                            (position > caret_ ? position - caret_ : caret_ - position);
    std::size_t at = nearAnchor ? anchor_ : caret_;
    std::size_t byte = nearAnchor ? anchorByte_ : caretByte_;
    for (; at < position; ++at) {
        byte = nextCodePoint(text_, byte);
    }
    // The text is valid UTF-8: a code point starts at every byte that does not continue one.
    for (; at > position; --at) {
        do {
            --byte;
        } while ((static_cast<unsigned char>(text_[byte]) & 0xC0) == 0x80);
    }
    return byte;
}

Label* InputField::shownLabel() const {
    SceneObject* shown = textComponent_.get();
    if (shown == nullptr) {
        return nullptr;
    }
    if (Label* label = shown->text()) {
        return label;
    }
    return shown->richText();
}

void InputField::showText() {
    if (SceneObject* hint = placeholder_.get()) {
        hint->setActive(text_.empty());
    }
    Label* label = shownLabel();
    if (label == nullptr) {
        shownIn_ = ObjectId::None;
        return;
    }
    label->setText(text_);
    shownIn_ = textComponent_.get()->id();
    shownRevision_ = label->textRevision();
}

void InputField::showEdit(std::size_t from, std::size_t count, std::string_view with) {
    Label* label = shownLabel();
    if (label == nullptr || textComponent_.get()->id() != shownIn_ ||
        label->textRevision() != shownRevision_) {
        showText();
        return;
    }
    if (SceneObject* hint = placeholder_.get()) {
        hint->setActive(text_.empty());
    }
    label->editText(from, count, with);
    shownRevision_ = label->textRevision();
}

bool showsFieldText(const SceneObject& object) {
    const auto shows = [&object](const SceneObject* field) {
        return field != nullptr && field->input() != nullptr &&
               field->input()->textComponent().get() == &object;
    };
    return shows(&object) || shows(object.parent());
}

} // namespace ui
