/*
 * Measures text by laying it out line by line, taking the widest line and the sum of the line
 * heights. The result fits the drawn label only while that label uses the same font() and
 * displayText().
 */
#include "frontend/qt_text_metrics.h"

#include "frontend/fonts.h"

#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace frontend {

QFont QtTextMetrics::font(const ui::TextStyle& style) {
    QFont font(fontFamily);
    // setPixelSize needs a size above 0, so a font size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(style.fontSize)))));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString displayText(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(u'\n', QChar::LineSeparator);
    return shown;
}

ui::Size QtTextMetrics::measure(std::string_view text, const ui::TextStyle& style,
                                std::optional<float> wrapWidth) const {
    QTextLayout layout(displayText(text), font(style));
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const double lineWidth = wrapWidth ? std::max(0.0, double(*wrapWidth)) : 1e9;
    double width = 0;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    // Rounded up so that text 40.2 wide gets 41 and does not wrap inside its own measured width.
    return {static_cast<float>(std::ceil(width)), static_cast<float>(std::ceil(height))};
}

} // namespace frontend
