// The XML reader: what XML 1.0 calls well-formed is read, anything else is refused at its line.
#include "platform/xml_reader.h"
#include "platform/xml_well_formed.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A sound document gives no fault at all. The rows cover a byte order mark, a document type
// without an internal subset, the five predefined entities, numeric references, names with letters
// beyond ASCII, and "]]" that no '>' follows directly.
TEST(XmlWellFormed, ReadsWhatXmlAllows) {
    const char* documents[] = {
        "<a/>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>\n",
        "<!-- before --><?note x?><!DOCTYPE a SYSTEM \"a.dtd\"><a/><!-- after -->\n",
        "<a b='&lt;&gt;&amp;&apos;&quot;' c=\"&#65;&#x1F600;\">x &#10; <![CDATA[<&]]></a>",
        "<ə:ad ş=\"ç\"><_b-1.x/></ə:ad>",
        "<a>]] > </a>",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        EXPECT_EQ(platform::findXmlFault(text), std::nullopt);
    }
}

TEST(XmlWellFormed, RefusesEachFaultAtItsLine) {
    const struct {
        const char* text;
        int line;
        const char* what;
    } cases[] = {
        {"", 1, "no root element"},
        {"<a>\n<b></a>", 2, "the end tag </a> does not close <b>"},
        {"<a>\n<b>", 2, "the element <b> is not closed"},
        {"<a/>\n<a/>", 2, "a second root element"},
        {"<a/>\n tail", 2, "text after the root element"},
        {"x<a/>", 1, "text before the root element"},
        {"<a>\n&nbsp;</a>", 2, "the undefined entity &nbsp;"},
        {"<a>&#0;</a>", 1, "a character reference to a character XML does not allow"},
        {"<a>&#xD800;</a>", 1, "a character reference to a character XML does not allow"},
        {"<a>&#12</a>", 1, "a character reference that is not of the form &#N; or &#xH;"},
        {"<a>R&D</a>", 1, "'&' starts no reference (write &amp;)"},
        {"<a\nb='1' b='2'/>", 2, "the attribute b is given twice in <a>"},
        {"<a b='<'/>", 1, "'<' in the value of attribute b in <a>"},
        {"<a b=1/>", 1, "the value of attribute b in <a> is not quoted"},
        {"<a b='1'c='2'/>", 1, "an unexpected character in the tag <a>"},
        {"<a>1 < 2</a>", 1, "'<' starts no tag (write &lt;)"},
        {"<a>]]></a>", 1, "\"]]>\" in text"},
        {"<a><!-- a -- b --></a>", 1, "\"--\" inside a comment"},
        {"<a><!-- open</a>", 1, "a comment that is not closed"},
        {"<![CDATA[x]]><a/>", 1, "a CDATA section outside the root element"},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", 1,
         "a document type declaration with an internal subset, whose entities would not be "
         "expanded"},
        {"<a/><?xml version='1.0'?>", 1,
         "an XML declaration that is not at the start of the document"},
        {"<a>\n\x01</a>", 2, "the character U+0001, which XML does not allow"},
        {"<a>\xC3</a>", 1, "bytes that are not UTF-8"},
        {"<a>\xC0\xAF</a>", 1, "bytes that are not UTF-8"},
        {"<a>\xED\xA0\x80</a>", 1, "bytes that are not UTF-8"},
        {"<1a/>", 1, "'<' starts no tag (write &lt;)"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.text);
        const auto found = platform::findXmlFault(fault.text);
        // Stops here when nothing was found, because the lines below dereference the result.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->line, fault.line);
        EXPECT_EQ(found->what, fault.what);
    }
}

// Long runs of text are passed several bytes at a time: a fault must be found wherever it falls in
// them, and a sound letter wherever it falls must pass.
TEST(XmlWellFormed, FindsAFaultAtEveryOffsetOfALongRun) {
    // One-byte and two-byte characters are mixed with a tab and a carriage return, both of which
    // XML allows, so a check that passes several bytes at once meets each of them inside a run.
    const std::string letters = "Gündəlik ağız çörək şəkər ığ\t\r x";
    // Among these are a continuation byte without a lead, overlong forms, sequences cut short by
    // the letter that follows, and F8, which can start no character. U+FFFE is correctly encoded
    // but still refused.
    const struct {
        const char* bytes;
        const char* what;
    } faults[] = {
        {"\x80", "bytes that are not UTF-8"},
        {"\xC1\xBF", "bytes that are not UTF-8"},
        {"\xC0\x80", "bytes that are not UTF-8"},
        {"\xC9", "bytes that are not UTF-8"},
        {"\xE2\x82", "bytes that are not UTF-8"},
        {"\xF8\x80\x80\x80", "bytes that are not UTF-8"},
        {"\x1F", "the character U+001F, which XML does not allow"},
        {"\xEF\xBF\xBE", "the character U+FFFE, which XML does not allow"},
        {"]]>", "\"]]>\" in text"},
    };
    // Each added dash moves the fault by one byte, so sixteen offsets put its start at every
    // position of a sixteen-byte block.
    for (std::size_t offset = 0; offset < 16; ++offset) {
        const std::string before = "<a t='" + letters + "'>\n" + std::string(offset, '-') + letters;
        const std::string after = letters + "</a>";
        // These are characters of two, three and four bytes, a reference, and "]]", which is sound
        // because a letter follows it and not '>'.
        for (const char* sound : {"ə", "€", "\xF0\x9F\x98\x80", "&amp;", "]]"}) {
            SCOPED_TRACE(before + sound);
            EXPECT_EQ(platform::findXmlFault(before + sound + after), std::nullopt);
        }
        for (const auto& fault : faults) {
            SCOPED_TRACE(before + fault.bytes);
            const auto found = platform::findXmlFault(before + fault.bytes + after);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->line, 2);
            EXPECT_EQ(found->what, fault.what);
        }
    }
}

TEST(XmlWellFormed, FollowsDeepNestingWithoutRecursion) {
    // A checker that called itself once for each open element would risk running out of stack at
    // this depth.
    const int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    EXPECT_EQ(platform::findXmlFault(text), std::nullopt);
}

TEST(XmlReader, ReadsTheTreeOrLeavesNoneAndNamesFileAndLine) {
    pugi::xml_document document;
    ASSERT_TRUE(platform::readXml(document, "<a b='&amp;'>x<!-- c --></a>", "f.xml").ok());
    EXPECT_STREQ(document.child("a").attribute("b").value(), "&");
    EXPECT_STREQ(document.child("a").text().get(), "x");

    // The same document still holds the tree of the first read, so this also shows that a refused
    // text clears what was there before.
    const auto refused = platform::readXml(document, "<a>\n<b c='1' c='2'/></a>", "f.xml");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().describe(),
              "f.xml:2: not well-formed XML: the attribute c is given twice in <b>");
    EXPECT_FALSE(document.first_child()) << "a refused text must leave no tree";

    std::string buffer = "<a>\n<b/></a>";
    ASSERT_TRUE(platform::readXmlInPlace(document, buffer, "g.xml").ok());
    // This compares addresses, not texts: "<a>", the newline and '<' take five bytes, so the name
    // b must lie at offset 5 of the buffer. The tree points into the buffer, which must therefore
    // stay alive and unchanged while the tree is read.
    EXPECT_EQ(document.child("a").child("b").name(), buffer.data() + 5);
}

} // namespace
