// The markup of rich-text labels as drawn: known tags style the runs they enclose, everything else
// is shown as written.
#include "frontend/rich_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The shown text, then each styled run as "[words:styles]".
std::string describe(const frontend::FormattedText& shown) {
    // Qt breaks lines inside one layout at U+2028, so a newline of the markup arrives as that
    // character; '|' makes it visible in the expected strings.
    std::string described = QString(shown.text).replace(QChar::LineSeparator, u'|').toStdString();
    for (const QTextLayout::FormatRange& range : shown.formats) {
        std::string styles;
        styles += range.format.fontWeight() == QFont::Bold ? "b" : "";
        styles += range.format.fontItalic() ? "i" : "";
        styles += range.format.fontUnderline() ? "u" : "";
        // An unset foreground would still return a default brush, and each bold or italic run
        // would then seem to have a colour.
        if (range.format.hasProperty(QTextFormat::ForegroundBrush)) {
            styles += range.format.foreground().color().name().toStdString();
        }
        // The cut is made on the QString, since start and length count UTF-16 units; "ç" is one of
        // them there but two bytes in UTF-8.
        described +=
            " [" + shown.text.mid(range.start, range.length).toStdString() + ":" + styles + "]";
    }
    return described;
}

// Runs are expected flat and in text order: an italic part inside a bold one is a run of its own,
// "bi", and the outer colour resumes as a third run after a nested one. QColor::name() gives
// lower-case #rrggbb, so "#29C564FF" is compared without its alpha.
TEST(FormattedText, StylesTheRunsOfKnownTagsAndShowsEverythingElseAsWritten) {
    const struct {
        const char* markup;
        const char* shown;
    } cases[] = {
        {"Sağlam həyat", "Sağlam həyat"},
        {"<b>Qeyd:</b> <i>su</i> <u>iç</u>", "Qeyd: su iç [Qeyd::b] [su:i] [iç:u]"},
        {"<b>qalın <i>həm də</i></b> sadə", "qalın həm də sadə [qalın :b] [həm də:bi]"},
        {"<color=#29C564>yaşıl</color>", "yaşıl [yaşıl:#29c564]"},
        {"<color=#29C564FF>yaşıl</color>", "yaşıl [yaşıl:#29c564]"},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d",
         "abcd [a:#ff0000] [b:#0000ff] [c:#ff0000]"},
        {"<size=34>böyük</size>", "böyük"},
        {"a < b && c > d", "a < b && c > d"},
        {"<script>x</script>", "<script>x</script>"},
        {"<color=red>x", "<color=red>x"},
        {"bir\nsətir", "bir|sətir"},
        {"<b", "<b"},
        {"</b>artıq <b>qalın", "artıq qalın [qalın:b]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(describe(frontend::formattedText(c.markup)), c.shown);
    }
}

} // namespace
