#include "ui/input_field.h"

#include "ui/scene_object.h"
#include "ui/utf8.h"

#include <algorithm>

namespace ui {

InputField::InputField(const InputField& other)
    : Selectable(other), text_(other.text_), length_(other.length_), caret_(other.caret_),
      anchor_(other.anchor_), readOnly_(other.readOnly_), contentType_(other.contentType_),
      textComponent_(other.textComponent_), onValueChanged_(other.onValueChanged_),
      onEndEdit_(other.onEndEdit_) {}

void InputField::setText(std::string text) {
    if (text == text_) {
        return;
    }
    setTextSilently(std::move(text));
    onValueChanged_.notify(text_);
}

void InputField::setTextSilently(std::string text) {
    store(std::move(text));
    caret_ = std::min(caret_, length_);
    anchor_ = std::min(anchor_, length_);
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

void InputField::moveCaret(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, length_);
    if (!extendSelection) {
        anchor_ = caret_;
    }
    changed();
}

void InputField::selectAll() {
    anchor_ = 0;
    caret_ = length_;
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
    char32_t accepted = ch;
    for (const auto& validator : validators_) {
        accepted = validator(text_, static_cast<int>(from), ch);
    }
    if (accepted == U'\0') {
        return false;
    }
    replace(from, to, std::u32string_view(&accepted, 1));
    return true;
}

bool InputField::paste(std::string_view text) {
    bool any = false;
    for (char32_t ch : decodeUtf8(text)) {
        any = type(ch) || any;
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
    onValueChanged_.remap(map);
    onEndEdit_.remap(map);
}

void InputField::replace(std::size_t from, std::size_t to, std::u32string_view insert) {
    auto characters = decodeUtf8(text_);
    characters.replace(from, to - from, insert);
    caret_ = anchor_ = from + insert.size();
    store(encodeUtf8(characters));
    onValueChanged_.notify(text_);
}

void InputField::store(std::string text) {
    text_ = std::move(text);
    length_ = countCodePoints(text_);
    showText();
    changed();
}

void InputField::showText() const {
    SceneObject* shown = textComponent_.get();
    if (shown == nullptr) {
        return;
    }
    if (auto* label = shown->text()) {
        label->setText(text_);
    } else if (auto* rich = shown->richText()) {
        rich->setText(text_);
    }
}

} // namespace ui
