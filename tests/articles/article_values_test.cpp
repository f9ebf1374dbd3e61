// The value rules of page content: element kinds, texts, whole numbers, sizes and picture indexes.
#include "articles/article_values.h"
#include "platform/number_format.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using articles::ElementKind;

// Feeds small XML fragments and plain strings to the functions that interpret page content, and
// checks both what they accept and what they refuse. Refusal is an ordinary result: an empty
// optional for kinds, whole numbers and sizes, and a null pointer for pictures. Whole numbers
// follow one fixed rule, while sizes depend on the number format passed in.
TEST(ArticleValues, ElementKindIsTheExactLocalName) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<Page>
        <BigImage>0</BigImage><Title>t</Title><Paragraph>p</Paragraph><ListItem>l</ListItem>
        <Image Width="1" Height="1">0</Image><Table01 rows="9">any text</Table01>
        <title>t</title><IMAGE>0</IMAGE><Table1/><Heading>h</Heading><v:Title>t</v:Title>
    </Page>)"));
    std::vector<std::optional<ElementKind>> kinds;
    for (auto child : document.first_child().children()) {
        kinds.push_back(articles::elementKind(child));
    }
    // The entries follow the children in order. Case and the full name count, so title, IMAGE,
    // Table1 and Heading have no kind, while v:Title has one because the prefix is ignored.
    const std::vector<std::optional<ElementKind>> expected{
        ElementKind::BigImage, ElementKind::Title,   ElementKind::Paragraph, ElementKind::ListItem,
        ElementKind::Image,    ElementKind::Table01, std::nullopt,           std::nullopt,
        std::nullopt,          std::nullopt,         ElementKind::Title};
    EXPECT_EQ(kinds, expected);
}

// The text of a paragraph was gathered recursively: deep nesting overflowed the stack.
TEST(ArticleValues, TheTextOfAnElementIsGatheredInDocumentOrderAtAnyDepth) {
    constexpr int depth = 100'000;
    // The letters a to e sit at different depths, and c is in a CDATA section. Getting "abcde"
    // means going down 100,000 levels to d and coming all the way back up for e.
    std::string nested = "<Paragraph>a<b>b<![CDATA[c]]></b>";
    for (int i = 0; i < depth; ++i) {
        nested += "<i>";
    }
    nested += "d";
    for (int i = 0; i < depth; ++i) {
        nested += "</i>";
    }
    nested += "e</Paragraph>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(nested.c_str()));
    EXPECT_EQ(articles::elementText(document.document_element()), "abcde");
}

TEST(ArticleValues, ReadsWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // White space around the number, a plus sign and leading zeros are accepted. White space after
    // the sign, a decimal point and a group separator are not. 2147483648 is one above the largest
    // 32-bit value and is refused, not wrapped.
    const std::vector<Case> cases{
        {"3", 3},
        {" \t-12\n", -12},
        {"+7", 7},
        {"007", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::nullopt},
        {"3.0", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {"- 3", std::nullopt},
        {"three", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(articles::readInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ArticleValues, IntegerAttributeIsAbsentWhenMissingOrMalformed) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<Article artNum=" 5 " TitleImage="one"/>)"));
    const auto article = document.first_child();
    // The spaces in " 5 " are dropped as in readInteger. The two calls below show that a malformed
    // and a missing attribute give the same answer.
    EXPECT_EQ(articles::readIntegerAttribute(article, "artNum"), 5);
    EXPECT_EQ(articles::readIntegerAttribute(article, "TitleImage"), std::nullopt);
    EXPECT_EQ(articles::readIntegerAttribute(article, "name"), std::nullopt);
}

TEST(ArticleValues, SizesFollowTheCurrentFormatAndWholeNumbersReadTheSameInEvery) {
    const auto invariant = platform::NumberFormat::invariant();
    const auto azerbaijani = platform::NumberFormat::forLocale("az-Latn-AZ");
    // Stops the test here if the locale is unknown, since the optional is dereferenced below.
    ASSERT_TRUE(azerbaijani.has_value());

    EXPECT_EQ(articles::readSize("160", invariant), 160.0f);
    EXPECT_EQ(articles::readSize("160", *azerbaijani), 160.0f);
    // The decimal mark belongs to the format: a point in the invariant one, a comma in the
    // Azerbaijani one. 12.5 is exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(articles::readSize("12.5", invariant), 12.5f);
    EXPECT_EQ(articles::readSize("12,5", *azerbaijani), 12.5f);
    EXPECT_EQ(articles::readSize("wide", invariant), std::nullopt);
    EXPECT_EQ(articles::readSize("", *azerbaijani), std::nullopt);
}

TEST(ArticleValues, PictureIndexStaysWithinItsArray) {
    const std::vector<ui::Picture> pictures{{"a"}, {"b"}};
    ASSERT_NE(articles::pictureAt(pictures, 1), nullptr);
    EXPECT_EQ(articles::pictureAt(pictures, 1)->name, "b");
    // With two pictures the valid indexes are 0 and 1, so 2 is the first one past the end. An
    // empty array has no valid index, not even 0.
    EXPECT_EQ(articles::pictureAt(pictures, 2), nullptr);
    EXPECT_EQ(articles::pictureAt(pictures, -1), nullptr);
    EXPECT_EQ(articles::pictureAt({}, 0), nullptr);
}

} // namespace
