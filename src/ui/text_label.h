#pragma once

#include "ui/color.h"
#include "ui/element.h"
#include "ui/text_style.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// What both kinds of label share: UTF-8 text, colour, font, alignment and wrapping.
class Label : public Element {
public:
    // The text shown, in UTF-8.
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    // What assistive technology reads for the label: a sentence set beside a short shown text
    // ("Dəmir: 4,2 mq, gündəlik normanın 30 %-i" beside "30 %"), else the shown text itself.
    const std::string& spokenText() const { return m_spoken.empty() ? m_text : m_spoken; }
    // Sets that sentence; the empty text makes the label read as it shows.
    void setSpokenText(std::string spoken);
    // Replaces `count` bytes at byte `from` of the text by `with`: an edit that costs what it
    // changes, for a field that shows its text here as it is typed.
    void editText(std::size_t from, std::size_t count, std::string_view with);
    // Moves with every change of the text, so that an editor can tell whether the text is still
    // the one it last wrote.
    std::uint64_t textRevision() const { return m_textRevision; }
    // The text colour.
    Color color() const { return m_color; }
    void setColor(Color color);
    // The font size in layout units.
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    // Bold or regular.
    bool bold() const { return m_style.bold; }
    void setBold(bool bold);
    // Font size and weight together, as text measuring needs them.
    const TextStyle& style() const { return m_style; }
    // Placement of the lines.
    HorizontalAlignment horizontalAlignment() const { return m_horizontal; }
    VerticalAlignment verticalAlignment() const { return m_vertical; }
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    // True when long lines wrap at the rectangle's width.
    bool wraps() const { return m_wraps; }
    void setWraps(bool wraps);

protected:
    Label() = default;

private:
    std::string m_text;
    std::string m_spoken;
    std::uint64_t m_textRevision = 0;
    Color m_color{50, 50, 50, 255};
    TextStyle m_style;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
    bool m_wraps = true;
};

// A plain text label.
class TextLabel final : public Label {};

// A rich-text label: the same properties; its text may carry markup that the front end renders.
class RichTextLabel final : public Label {};

} // namespace ui
