#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>
#include <string_view>

namespace frontend {

// A label's text as it is drawn: the characters and the runs of them that are styled.
struct FormattedText {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    bool operator==(const FormattedText&) const = default;
};

// The markup of a rich-text label, drawn: <b>, <i> and <u> make their runs bold, italic or
// underlined, <color=#RRGGBB> (or #RRGGBBAA, whose alpha is not shown) colours its run, <size=N> is
// dropped (the label has one size), each closing tag ends the innermost run of its kind, and a line
// break becomes a line separator; every other character, "<" and "&" included, is shown as
// written.
FormattedText formattedText(std::string_view markup);

} // namespace frontend
