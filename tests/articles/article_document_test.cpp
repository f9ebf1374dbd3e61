// Parsing the article document and the two path queries, on small inline documents.
#include "articles/article_document.h"
#include "articles/article_values.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Feeds short XML texts to the parser and checks what the article and page queries return.
// parsed() makes the tree, the queries pick nodes from it, and names() and firstTexts() reduce
// those nodes to strings that can be compared. The nodes are only handles into the tree, so a test
// has to keep its document alive while it reads them. Two answers are kept apart: a document
// without a tree gives nullopt, a parsed one without a match gives an empty list.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document document;
    const auto parsedText = articles::parseArticleDocument(document, text, "inline");
    // EXPECT, because googletest's ASSERT macros return without a value and cannot be used in a
    // function that returns a document. The message is evaluated only on failure, so error() is
    // not called after a good parse.
    EXPECT_TRUE(parsedText.ok()) << text << ": " << parsedText.error().message;
    return document;
}

std::vector<std::string> names(const std::vector<pugi::xml_node>& nodes) {
    std::vector<std::string> result;
    for (auto node : nodes) {
        // pugixml gives an empty string for a missing attribute, so a node without a name still
        // takes its place in the result.
        result.emplace_back(node.attribute("name").value());
    }
    return result;
}

// The text of each page's first child, to tell selected pages apart.
std::vector<std::string> firstTexts(const std::vector<pugi::xml_node>& pages) {
    std::vector<std::string> result;
    for (auto page : pages) {
        result.push_back(articles::elementText(page.first_child()));
    }
    return result;
}

TEST(ArticleDocument, MalformedTextLeavesNoTreeAndFailsWithOneLine) {
    pugi::xml_document document;
    // This parse must succeed so that the next one has an old tree to drop; on a document that was
    // empty all along the checks below would prove less.
    ASSERT_TRUE(articles::parseArticleDocument(
                    document, R"(<Articles><Article artNum="1" name="a"/></Articles>)", "a.xml")
                    .ok());

    const auto malformed = articles::parseArticleDocument(
        document, "<Articles>\n<Article artNum=\"1\" name=\"a\"><Page></Article></Articles>",
        "a.xml");
    ASSERT_FALSE(malformed.ok());
    const std::string report = malformed.error().describe();
    EXPECT_EQ(report, "a.xml:2: not well-formed XML: the end tag </Article> does not close <Page>");
    EXPECT_EQ(report.find('\n'), std::string::npos) << report;
    EXPECT_FALSE(document.first_child()) << "a half-read tree must not stay";
    EXPECT_EQ(articles::selectArticles(document), std::nullopt);
    EXPECT_EQ(articles::selectPages(document, 1, 1), std::nullopt);
}

TEST(ArticleDocument, NeverParsedDocumentAnswersNoQuery) {
    const pugi::xml_document document;
    // nullopt rather than an empty list lets a caller tell a document that was never loaded from
    // one that has no articles.
    EXPECT_EQ(articles::selectArticles(document), std::nullopt);
    EXPECT_EQ(articles::selectPages(document, 1, 1), std::nullopt);
    EXPECT_EQ(articles::countReachablePages(document, 1), std::nullopt);
}

TEST(ArticleDocument, KeepsTextAsWrittenAndDropsWhiteSpaceBetweenElements) {
    const auto document = parsed("<Articles>\n  <Article artNum=\"1\">\n    <Page pageNum=\"1\">\n"
                                 "      <Paragraph>  two\n lines </Paragraph>\n"
                                 "      <Title>a <b>bold</b> word</Title>\n"
                                 "    </Page>\n  </Article>\n</Articles>");
    const auto pages = articles::selectPages(document, 1, 1).value();
    ASSERT_EQ(pages.size(), 1u);
    // This step and next_sibling() below rely on the dropped white space: a kept line break would
    // be a text node before each element.
    auto paragraph = pages[0].first_child();
    EXPECT_STREQ(paragraph.name(), "Paragraph") << "white space between elements is no node";
    EXPECT_EQ(articles::elementText(paragraph), "  two\n lines ");
    // Text inside nested elements is joined in document order: "a ", "bold" and " word" become one
    // string.
    EXPECT_EQ(articles::elementText(paragraph.next_sibling()), "a bold word");
}

// The order is that of the document, not of artNum, so 2 stays before 1. Only Article elements
// directly under the root are selected.
TEST(ArticleDocument, ListsArticlesInDocumentOrder) {
    const auto document = parsed(R"(<Articles lang="az">
        <Article artNum="2" name="second"/>
        <Other name="not an article"/>
        <Article artNum="1" name="first"><Article name="nested, not selected"/></Article>
    </Articles>)");
    EXPECT_EQ(names(articles::selectArticles(document).value()),
              (std::vector<std::string>{"second", "first"}));
}

// In XPath 1.0 a name without a prefix matches only elements in no namespace, and each step of the
// path must match. A root in a namespace therefore hides its articles even if one of them resets
// its own with an empty xmlns, while a prefix that is declared but not used on an element hides
// nothing.
TEST(ArticleDocument, NamespacesHideArticlesFromTheUnprefixedPath) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {R"(<Articles/>)", {}},
        {R"(<Articles><Other/></Articles>)", {}},
        {R"(<Articles xmlns="urn:vitanor"><Article name="a"/></Articles>)", {}},
        {R"(<Articles><Article xmlns="urn:vitanor" name="a"/><Article name="b"/></Articles>)",
         {"b"}},
        {R"(<Articles xmlns="urn:v"><Article xmlns="" name="a"/></Articles>)", {}},
        {R"(<Articles xmlns:v="urn:v"><Article name="a"/><v:Article name="b"/></Articles>)", {"a"}},
        {R"(<v:Articles xmlns:v="urn:v"><Article name="a"/></v:Articles>)", {}},
    };
    for (const auto& c : cases) {
        const auto document = parsed(c.text);
        // Calling value() also demands a list in every case: a root that does not match gives an
        // empty list, not nullopt.
        EXPECT_EQ(names(articles::selectArticles(document).value()), c.expected) << c.text;
    }
}

TEST(ArticleDocument, PageQueryComparesNumbers) {
    const auto document = parsed(R"(<Articles>
        <Article artNum="3.0"><Page pageNum="1"><Title>a</Title></Page></Article>
        <Article artNum=" 03 "><Page pageNum="2.00"><Title>b</Title></Page></Article>
        <Article artNum="4"><Page pageNum="1"><Title>c</Title></Page></Article>
        <Article artNum="x3"><Page pageNum="1"><Title>d</Title></Page></Article>
    </Articles>)");
    // 3.0 and 03 with spaces are both the number 3, so two elements answer as one article: page 1
    // comes from the first, page 2 from the second. x3 is no number, so its page d must not
    // appear.
    EXPECT_EQ(firstTexts(articles::selectPages(document, 3, 1).value()),
              std::vector<std::string>{"a"});
    EXPECT_EQ(firstTexts(articles::selectPages(document, 3, 2).value()),
              std::vector<std::string>{"b"});
    EXPECT_EQ(firstTexts(articles::selectPages(document, 4, 1).value()),
              std::vector<std::string>{"c"});

    // The same number that matches in the path does not read as an integer.
    const auto first = articles::selectArticles(document).value().front();
    // An article written as 3.0 is thus found by the page query for 3, yet code that reads its
    // number with readIntegerAttribute gets nothing.
    EXPECT_EQ(articles::readIntegerAttribute(first, "artNum"), std::nullopt);
}

// The numbers compare as XPath 1.0's number() reads an attribute: white space (only XML's) and
// a minus sign around plain decimal digits; no plus sign, exponent or other digits.
TEST(ArticleDocument, PageQueryReadsAttributesAsXPathNumbers) {
    struct Case {
        const char* artNum;
        std::int32_t asked;
        bool found;
    };
    // Text that is no number becomes NaN, which equals nothing, so empty text, a lone minus or a
    // lone point does not pass for 0. 3.0000000000000000001 matches because a double cannot tell
    // it from 3. The literal with the non-breaking space is split because the 3 would otherwise be
    // read as another hex digit of the escape.
    const std::vector<Case> cases{
        {"3", 3, true},
        {"\t3\r\n ", 3, true},
        {"3.", 3, true},
        {"003.000", 3, true},
        {"-3", -3, true},
        {"-0", 0, true},
        {".0", 0, true},
        {"3.0000000000000000001", 3, true},
        {"+3", 3, false},
        {"3e0", 3, false},
        {"0x3", 3, false},
        {"3 3", 3, false},
        {"", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"- 3", -3, false},
        {"\xc2\xa0"
         "3",
         3, false},
        {"3.5", 3, false},
        {"99999999999999999999", 3, false},
    };
    for (const auto& c : cases) {
        const auto document = parsed(std::string("<Articles><Article artNum=\"") + c.artNum +
                                     "\"><Page pageNum=\"1\"><Title>t</Title></Page></Article>"
                                     "</Articles>");
        // The one page is number 1 in every case, so the size depends on artNum alone.
        EXPECT_EQ(articles::selectPages(document, c.asked, 1).value().size(), c.found ? 1u : 0u)
            << "artNum=\"" << c.artNum << "\" asked " << c.asked;
    }
}

TEST(ArticleDocument, PageQueryFindsRepeatsAndMissesGaps) {
    const auto document = parsed(R"(<Articles>
        <Article artNum="1">
            <Page pageNum="2"><Title>second</Title></Page>
            <Page pageNum="4"><Title>fourth</Title></Page>
            <Page pageNum="2"><Title>second again</Title></Page>
        </Article>
        <Article artNum="1"><Page pageNum="2"><Title>other article</Title></Page></Article>
        <Article artNum="2" xmlns="urn:v"><Page pageNum="1"><Title>namespaced</Title></Page></Article>
    </Articles>)");
    // Repeated pages are all returned, across both articles numbered 1, in document order and
    // without merging.
    EXPECT_EQ(firstTexts(articles::selectPages(document, 1, 2).value()),
              (std::vector<std::string>{"second", "second again", "other article"}));
    EXPECT_TRUE(articles::selectPages(document, 1, 1).value().empty()) << "no page 1";
    EXPECT_TRUE(articles::selectPages(document, 1, 3).value().empty()) << "gap before page 4";
    // The default namespace on the article covers its Page as well, so the query finds neither.
    EXPECT_TRUE(articles::selectPages(document, 2, 1).value().empty());
    // The pages reached from page 1: page 2 (shared with the other article 1), not page 4 past
    // the gap; the namespaced article has page 1 alone.
    EXPECT_EQ(articles::countReachablePages(document, 1), 2u);
    // The first page is counted whether or not it exists: the query above found no page 1 here,
    // yet the count is 1. For article 1 the count goes on to 2 because page 2 exists and stops at
    // the missing page 3; the three pages numbered 2 count once.
    EXPECT_EQ(articles::countReachablePages(document, 2), 1u);
}

} // namespace
