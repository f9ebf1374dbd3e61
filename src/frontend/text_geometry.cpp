/*
 * Lays out a label's text once, in the constructor, and answers questions about carets, selections
 * and clicked points from that layout. Callers count positions in whole characters while Qt counts
 * UTF-16 units, so each query converts on the way in or out. Line positions start at zero, and the
 * vertical alignment offset is added or removed by each query.
 */
#include "frontend/text_geometry.h"

#include "frontend/qt_text_metrics.h"
#include "ui/text_label.h"

#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

Qt::Alignment alignmentOf(const ui::Label& label) {
    switch (label.horizontalAlignment()) {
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

} // namespace

TextGeometry::TextGeometry(const ui::Label& label, QSizeF size)
    : m_text(displayText(label.text())),
      m_layout(std::make_unique<QTextLayout>(m_text, QtTextMetrics::font(label.style()))) {
    QTextOption option(alignmentOf(label));
    option.setWrapMode(label.wraps() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
    m_layout->setTextOption(option);
    qreal height = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(size.width());
        // Each line starts where the ones above it end, and the sum becomes the text height for
        // the alignment below.
        line.setPosition({0, height});
        height += line.height();
    }
    m_layout->endLayout();
    switch (label.verticalAlignment()) {
    case ui::VerticalAlignment::Top:
        break;
    case ui::VerticalAlignment::Middle:
        // Text taller than the box gives a negative offset and overflows equally at top and
        // bottom.
        m_top = (size.height() - height) / 2;
        break;
    case ui::VerticalAlignment::Bottom:
        m_top = size.height() - height;
        break;
    }
}

// A character stored as a surrogate pair takes two units: with one as the second character,
// position 2 is index 3. Positions past the end stop at the end.
int TextGeometry::utf16Index(std::size_t position) const {
    int index = 0;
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
    // Only the line where the selection starts is covered; an end on a later line is cut to this
    // line's end.
    const qreal x1 = line.cursorToX(std::min(end, lineEnd));
    // In right-to-left text the end lies left of the start, hence the minimum and the absolute
    // width.
    return {std::min(x0, x1), m_top + line.y(), std::abs(x1 - x0), line.height()};
}

std::size_t TextGeometry::positionAt(QPointF point) const {
    const qreal y = point.y() - m_top;
    QTextLine chosen;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // Set before the test, so a point below the text takes the last line, and one above takes
        // the first.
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
        // Counting all units but low surrogates reverses utf16Index(): index 3 after a letter and
        // a pair is position 2.
        if (!m_text[i].isLowSurrogate()) {
            ++position;
        }
    }
    return position;
}

// Two fifths of the height, kept within 10 to 28: 48 gives 19, 20 gives 10 and 100 gives 28.
int dropdownFontPixels(qreal height) {
    return std::clamp(static_cast<int>(std::lround(height * 0.4)), 10, 28);
}

} // namespace frontend
