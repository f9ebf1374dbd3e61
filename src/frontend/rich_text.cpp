/*
 * Translates label markup to Qt's styled text in one pass. styledText copies and escapes
 * characters, and at each "<" offers the stretch up to the next ">" to translateTag. Tags are
 * translated one at a time, without checking that they are nested or closed.
 */
#include "frontend/rich_text.h"

#include <QRegularExpression>

namespace frontend {

namespace {

// The tag at the start of `rest` in the styled form, or a null string when it is no known tag.
QString translateTag(QStringView tag) {
    static const QRegularExpression colour(
        QStringLiteral("^<color=(#[0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?>$"));
    static const QRegularExpression simple(QStringLiteral("^</?[biu]>$"));
    if (simple.match(tag).hasMatch()) {
        return tag.toString();
    }
    if (tag == u"</color>") {
        return QStringLiteral("</font>");
    }
    if (const auto match = colour.match(tag); match.hasMatch()) {
        // Only the first six digits are used: <color=#FF000080> becomes <font color="#FF0000">,
        // without its alpha.
        return QStringLiteral("<font color=\"%1\">").arg(match.captured(1));
    }
    static const QRegularExpression size(QStringLiteral("^</?size(=[0-9.]+)?>$"));
    if (size.match(tag).hasMatch()) {
        // Empty but not null: styledText would show the tag as written if it got a null string.
        return QStringLiteral("");
    }
    return {};
}

} // namespace

QString styledText(std::string_view markup) {
    const QString text = QString::fromUtf8(markup.data(), static_cast<qsizetype>(markup.size()));
    QString styled;
    styled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'<') {
            const qsizetype end = text.indexOf(u'>', i);
            if (end > i) {
                const QString tag = translateTag(QStringView(text).mid(i, end - i + 1));
                if (!tag.isNull()) {
                    styled += tag;
                    i = end;
                    continue;
                }
            }
            // Only this one character is consumed, so in "<<b>" the first "<" is escaped and <b>
            // is still recognised.
            styled += QStringLiteral("&lt;");
        } else if (c == u'&') {
            styled += QStringLiteral("&amp;");
        } else if (c == u'>') {
            styled += QStringLiteral("&gt;");
        } else if (c == u'\n') {
            styled += QStringLiteral("<br>");
        } else {
            styled += c;
        }
    }
    return styled;
}

} // namespace frontend
