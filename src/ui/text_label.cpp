/*
 * The set methods compare first, so that an equal value triggers nothing; text, font size, weight
 * and wrapping call layoutChanged(), while colour, alignment and spoken text call changed().
 */
#include "ui/text_label.h"

#include <utility>

namespace ui {

void Label::setText(std::string text) {
    if (m_text != text) {
        m_text = std::move(text);
        ++m_textRevision;
        layoutChanged();
    }
}

void Label::setSpokenText(std::string spoken) {
    if (m_spoken != spoken) {
        m_spoken = std::move(spoken);
        changed();
    }
}

// Compares nothing: the revision moves even if the bytes stay the same. A `from` beyond the end
// throws std::out_of_range before it moves; a `count` reaching past the end stops there.
void Label::editText(std::size_t from, std::size_t count, std::string_view with) {
    m_text.replace(from, count, with);
    ++m_textRevision;
    layoutChanged();
}

void Label::setColor(Color color) {
    if (m_color != color) {
        m_color = color;
        changed();
    }
}

void Label::setFontSize(float size) {
    if (m_style.fontSize != size) {
        m_style.fontSize = size;
        layoutChanged();
    }
}

void Label::setBold(bool bold) {
    if (m_style.bold != bold) {
        m_style.bold = bold;
        layoutChanged();
    }
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (m_horizontal != horizontal || m_vertical != vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
        changed();
    }
}

void Label::setWraps(bool wraps) {
    if (m_wraps != wraps) {
        m_wraps = wraps;
        layoutChanged();
    }
}

} // namespace ui
