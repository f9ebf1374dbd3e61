// The markup of rich-text labels as Qt's styled text: known tags become styling, everything else
// is shown as written.
#include "frontend/rich_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* markup;
    const char* styled;
};

TEST(StyledText, TranslatesKnownTagsAndShowsEverythingElseAsWritten) {
    const Case cases[] = {
        {"Sağlam həyat", "Sağlam həyat"},
        {"<b>Qeyd:</b> <i>su</i> <u>iç</u>", "<b>Qeyd:</b> <i>su</i> <u>iç</u>"},
        {"<color=#29C564>yaşıl</color>", "<font color=\"#29C564\">yaşıl</font>"},
        {"<color=#29C564FF>yaşıl</color>", "<font color=\"#29C564\">yaşıl</font>"},
        {"<size=34>böyük</size>", "böyük"},
        {"a < b && c > d", "a &lt; b &amp;&amp; c &gt; d"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
        {"<color=red>x", "&lt;color=red&gt;x"},
        {"bir\nsətir", "bir<br>sətir"},
        {"<b", "&lt;b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(frontend::styledText(c.markup).toStdString(), c.styled);
    }
}

} // namespace
