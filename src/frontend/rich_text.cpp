/*
 * Turns label markup into plain characters plus format ranges in one left-to-right pass. A cursor
 * walks the text while a styling state records which tags are open; each recognised tag first
 * closes the current run under the old styling, then switches to the new one. Range offsets count
 * positions in the output text, where tags take no room.
 */
#include "frontend/rich_text.h"

#include <QRegularExpression>
#include <vector>

namespace frontend {

namespace {

// The styling in force at a point of the text: how many runs of each kind are open.
struct Styling {
    // Counts rather than a stack, so kinds may overlap: in `<b><i></b></i>` each closing tag still
    // finds its own kind.
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::vector<QColor> colours;

    bool plain() const { return bold == 0 && italic == 0 && underline == 0 && colours.empty(); }

    QTextCharFormat format() const {
        QTextCharFormat format;
        if (bold > 0) {
            format.setFontWeight(QFont::Bold);
        }
        if (italic > 0) {
            format.setFontItalic(true);
        }
        if (underline > 0) {
            format.setFontUnderline(true);
        }
        if (!colours.empty()) {
            format.setForeground(colours.back());
        }
        return format;
    }

    // Takes the tag that `tag` holds, if it is a known one.
    bool take(QStringView tag) {
        static const QRegularExpression colour(
            QStringLiteral("^<color=(#[0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?>$"));
        static const QRegularExpression size(QStringLiteral("^</?size(=[0-9.]+)?>$"));
        // Stops at zero, so a stray closing tag cannot cancel a later opening one.
        const auto close = [](int& open) { open = std::max(0, open - 1); };
        if (tag == u"<b>" || tag == u"<i>" || tag == u"<u>") {
            ++(tag[1] == u'b' ? bold : tag[1] == u'i' ? italic : underline);
        } else if (tag == u"</b>" || tag == u"</i>" || tag == u"</u>") {
            close(tag[2] == u'b' ? bold : tag[2] == u'i' ? italic : underline);
        } else if (tag == u"</color>") {
            if (!colours.empty()) {
                colours.pop_back();
            }
        } else if (const auto match = colour.match(tag); match.hasMatch()) {
            // Group 1 is the six-digit part alone.
            colours.emplace_back(match.captured(1));
        } else if (!size.match(tag).hasMatch()) {
            return false;
        }
        return true;
    }
};

} // namespace

FormattedText formattedText(std::string_view markup) {
    const QString source = QString::fromUtf8(markup.data(), static_cast<qsizetype>(markup.size()));
    FormattedText shown;
    shown.text.reserve(source.size());
    Styling styling;
    qsizetype runStart = 0;
    const auto endRun = [&] {
        // Empty and unstyled runs add no range: `a<b>b</b>c` gives "abc" with the single range
        // start 1, length 1.
        if (shown.text.size() > runStart && !styling.plain()) {
            shown.formats.append(
                {int(runStart), int(shown.text.size() - runStart), styling.format()});
        }
        runStart = shown.text.size();
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'<') {
            const qsizetype end = source.indexOf(u'>', i);
            if (end > i) {
                // Tried on a copy, because endRun still needs the styling from before the tag.
                Styling next = styling;
                if (next.take(QStringView(source).mid(i, end - i + 1))) {
                    endRun();
                    styling = std::move(next);
                    i = end;
                    continue;
                }
            }
        }
        // An unknown tag loses only its "<" here, so in `< b <b>` the scan still reaches the real
        // tag.
        shown.text += c == u'\n' ? QChar(QChar::LineSeparator) : c;
    }
    // Styling left open at the end of the text still gets its range.
    endRun();
    return shown;
}

} // namespace frontend
