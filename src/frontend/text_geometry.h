#pragma once

#include "ui/text_style.h"

#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <cstddef>
#include <memory>

namespace ui {
class Label;
}

namespace frontend {

// Where the characters of a label lie as the window draws it (same font, wrapping and
// alignment), for the caret, the selection and placing the caret under a click. Positions count
// characters (Unicode code points), as the input field does.
class TextGeometry {
public:
    // `size` is the label's drawn size in logical pixels.
    TextGeometry(const ui::Label& label, QSizeF size);

    // The caret before character `position`: a line-high rectangle of no width.
    QRectF caretRect(std::size_t position) const;
    // The span between two positions on the line of the first (one rectangle; a selection
    // over several lines is drawn up to the end of that line).
    QRectF selectionRect(std::size_t from, std::size_t to) const;
    // The position nearest to `point`.
    std::size_t positionAt(QPointF point) const;

private:
    int utf16Index(std::size_t position) const;

    QString m_text;
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_top = 0;
};

// How a label's lines are laid out, by the text item that draws them and by the geometry above
// alike: each line as wide as the box, one under another from the top, wrapped at word
// boundaries (or anywhere, in a word longer than a line) when the label wraps.
Qt::Alignment qtAlignment(ui::HorizontalAlignment alignment);
Qt::Alignment qtAlignment(ui::VerticalAlignment alignment);
QTextOption lineOption(Qt::Alignment horizontal, bool wraps);
// Lays the lines of `layout` out `width` wide and gives their height.
qreal layOutLines(QTextLayout& layout, qreal width);
// Where lines `linesHeight` high start in a box `boxHeight` high, aligned `vertical`.
qreal linesTop(qreal boxHeight, qreal linesHeight, Qt::Alignment vertical);

// The pixel size of the caption of a dropdown `height` logical pixels high, and of its list.
int dropdownFontPixels(qreal height);

} // namespace frontend
