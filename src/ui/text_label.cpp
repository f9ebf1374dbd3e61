#include "ui/text_label.h"

#include <utility>

namespace ui {

void Label::setText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        ++textRevision_;
        layoutChanged();
    }
}

void Label::setSpokenText(std::string spoken) {
    if (spoken_ != spoken) {
        spoken_ = std::move(spoken);
        changed();
    }
}

void Label::editText(std::size_t from, std::size_t count, std::string_view with) {
    text_.replace(from, count, with);
    ++textRevision_;
    layoutChanged();
}

void Label::setColor(Color color) {
    if (color_ != color) {
        color_ = color;
        changed();
    }
}

void Label::setFontSize(float size) {
    if (style_.fontSize != size) {
        style_.fontSize = size;
        layoutChanged();
    }
}

void Label::setBold(bool bold) {
    if (style_.bold != bold) {
        style_.bold = bold;
        layoutChanged();
    }
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal_ != horizontal || vertical_ != vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
        changed();
    }
}

void Label::setWraps(bool wraps) {
    if (wraps_ != wraps) {
        wraps_ = wraps;
        layoutChanged();
    }
}

} // namespace ui
