/*
 * Lays a label's text out once, in the constructor, and then answers from the finished lines where
 * a character stands and which character lies at a point. The lines are stacked from zero, and
 * vertical alignment is kept as one offset, added to each rectangle handed out and taken off each
 * point coming in. Callers count code points while Qt counts UTF-16 units, so every query converts
 * between the two.
 */
#include "frontend/text_geometry.h"

#include "frontend/qt_text_metrics.h"
#include "ui/text_label.h"

#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace frontend {

Qt::Alignment qtAlignment(ui::HorizontalAlignment alignment) {
    switch (alignment) {
    case ui::HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    case ui::HorizontalAlignment::Right:
        return Qt::AlignRight;
    case ui::HorizontalAlignment::Justified:
        return Qt::AlignJustify;
    case ui::HorizontalAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

Qt::Alignment qtAlignment(ui::VerticalAlignment alignment) {
    switch (alignment) {
    case ui::VerticalAlignment::Middle:
        return Qt::AlignVCenter;
    case ui::VerticalAlignment::Bottom:
        return Qt::AlignBottom;
    case ui::VerticalAlignment::Top:
        break;
    }
    return Qt::AlignTop;
}

QTextOption lineOption(Qt::Alignment horizontal, bool wraps) {
    QTextOption option(horizontal);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// The width has to be set before the height is read or the next line created: it decides which
// characters the line takes. The loop ends when createLine() finds no text left and gives an
// invalid line.
qreal layOutLines(QTextLayout& layout, qreal width) {
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return height;
}

qreal linesTop(qreal boxHeight, qreal linesHeight, Qt::Alignment vertical) {
    if (vertical & Qt::AlignBottom) {
        return boxHeight - linesHeight;
    }
    if (vertical & Qt::AlignVCenter) {
        return (boxHeight - linesHeight) / 2;
    }
    return 0;
}

TextGeometry::TextGeometry(const ui::Label& label, QSizeF size)
    : m_text(displayText(label.text())),
      m_layout(std::make_unique<QTextLayout>(m_text, QtTextMetrics::font(label.style()))) {
    m_layout->setTextOption(lineOption(qtAlignment(label.horizontalAlignment()), label.wraps()));
    m_top = linesTop(size.height(), layOutLines(*m_layout, size.width()),
                     qtAlignment(label.verticalAlignment()));
}

int TextGeometry::utf16Index(std::size_t position) const {
    int index = 0;
    // A character outside the basic plane takes two units: with such a character between "a" and
    // "b", position 2 gives index 3. Positions past the end stop at the end.
    for (std::size_t seen = 0; seen < position && index < m_text.size(); ++seen) {
        index += m_text[index].isHighSurrogate() ? 2 : 1;
    }
    return std::min(index, static_cast<int>(m_text.size()));
}

QRectF TextGeometry::caretRect(std::size_t position) const {
    const int index = utf16Index(position);
    const QTextLine line = m_layout->lineForTextPosition(index);
    if (!line.isValid()) {
        return {};
    }
    return {line.cursorToX(index), m_top + line.y(), 0, line.height()};
}

QRectF TextGeometry::selectionRect(std::size_t from, std::size_t to) const {
    const auto [first, last] = std::minmax(from, to);
    const int start = utf16Index(first);
    const int end = utf16Index(last);
    const QTextLine line = m_layout->lineForTextPosition(start);
    if (!line.isValid()) {
        return {};
    }
    const int lineEnd = line.textStart() + line.textLength();
    const qreal x0 = line.cursorToX(start);
    // A selection that runs on to later lines is cut at this line's end. In right-to-left text the
    // later character lies further left, hence the minimum and the absolute width below.
    const qreal x1 = line.cursorToX(std::min(end, lineEnd));
    return {std::min(x0, x1), m_top + line.y(), std::abs(x1 - x0), line.height()};
}

std::size_t TextGeometry::positionAt(QPointF point) const {
    const qreal y = point.y() - m_top;
    QTextLine chosen;
    // A point above the first line takes the first line, and one below the last keeps the last.
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        chosen = line;
        if (y < line.y() + line.height()) {
            break;
        }
    }
    if (!chosen.isValid()) {
        return 0;
    }
    const int index = chosen.xToCursor(point.x());
    std::size_t position = 0;
    for (int i = 0; i < index && i < m_text.size(); ++i) {
        // Counts a surrogate pair once, at its high half, which undoes utf16Index(): index 3 in
        // the example there gives position 2 again.
        if (!m_text[i].isLowSurrogate()) {
            ++position;
        }
    }
    return position;
}

int dropdownFontPixels(qreal height) {
    // A height of 40 gives 16; 20 would give 8 and is raised to 10, 100 would give 40 and is
    // lowered to 28.
    return std::clamp(static_cast<int>(std::lround(height * 0.4)), 10, 28);
}

} // namespace frontend
