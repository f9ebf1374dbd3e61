// The article document and the picture arrays that ship with the app.
#include "articles/article_document.h"
#include "articles/article_values.h"
#include "articles/articles.h"
#include "platform/number_format.h"
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using articles::ElementKind;

// The two picture arrays as resources/Articles/pictures.txt lists them: ARRAY INDEX NAME TEXT.
std::map<std::string, std::vector<std::string>>
pictureArrays(const platform::Resources& resources) {
    // Reads the article document and the picture list from the resource directory and checks that
    // they agree with each other and with the catalogue's titles. The fixture loads everything
    // afresh before each test, in a fixed order: text, parse, article selection, picture arrays. A
    // fatal failure on the way keeps the test body from running on half-loaded data. The tests
    // then walk the selected articles, whose nodes are handles into the fixture's document, and
    // look up picture indexes in the arrays.
    std::map<std::string, std::vector<std::string>> arrays;
    // A missing list reads as empty text and gives an empty map, which the size checks in the
    // picture test then report.
    std::istringstream lines(resources.text("Articles/pictures").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string array, name;
        std::size_t index = 0;
        // Reading stops after the name; the descriptive text at the end of the line is not used.
        fields >> array >> index >> name;
        // The index must equal the number of names gathered so far for that array: 0 on its first
        // line, 2 after two names. A gap, a repeat or a swapped line fails, while lines of the two
        // arrays may be mixed.
        EXPECT_EQ(index, arrays[array].size()) << line;
        arrays[array].push_back(name);
    }
    return arrays;
}

class ShippedArticles : public testing::Test {
protected:
    void SetUp() override {
        const auto text = resources.text("Articles/HealthArticles");
        ASSERT_TRUE(text.has_value())
            << "no Articles/HealthArticles under " << VITANOR_RESOURCE_DIR;
        const auto parsed =
            articles::parseArticleDocument(document, *text, "Articles/HealthArticles");
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        all = articles::selectArticles(document).value();
        arrays = pictureArrays(resources);
    }

    // Checks that `index` is a picture of `array`.
    void expectIndexIn(const std::string& array, std::optional<std::int32_t> index,
                       const std::string& where) const {
        // A fatal failure here leaves only this helper, so the calling test goes on to its next
        // element.
        ASSERT_TRUE(index.has_value()) << where;
        EXPECT_GE(*index, 0) << where;
        // at() throws for an array name that was not listed, where operator[] would need a
        // non-const map.
        EXPECT_LT(static_cast<std::size_t>(*index), arrays.at(array).size()) << where;
    }

    platform::Resources resources{VITANOR_RESOURCE_DIR};
    pugi::xml_document document;
    std::vector<pugi::xml_node> all;
    std::map<std::string, std::vector<std::string>> arrays;
};

// The catalogue's title list names the first articles of the document, in its order; the document
// may carry more articles after them.
TEST_F(ShippedArticles, BeginsWithTheCatalogueTitlesInOrderWithUniqueNumbers) {
    std::vector<std::string> names;
    std::set<std::int32_t> numbers;
    for (auto article : all) {
        names.emplace_back(article.attribute("name").value());
        const auto number = articles::readIntegerAttribute(article, "artNum");
        ASSERT_TRUE(number.has_value()) << names.back();
        // insert() reports false in second when the number is already in the set, which is how a
        // repeat is noticed.
        EXPECT_TRUE(numbers.insert(*number).second) << "artNum " << *number << " repeated";
        EXPECT_NE(std::string(article.attribute("description").value()), "") << names.back();
    }
    const auto& titles = articles::Articles::titles();
    // Must be fatal: with fewer names than titles, the range built below would run past the end.
    // With 11 titles and 13 articles, only the first 11 names are compared.
    ASSERT_GE(names.size(), titles.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(),
                                       names.begin() + static_cast<std::ptrdiff_t>(titles.size())),
              titles);
}

TEST_F(ShippedArticles, PagesRunFromOneWithoutGapsAndHaveContent) {
    for (auto article : all) {
        const auto number = articles::readIntegerAttribute(article, "artNum").value();
        const auto declared =
            std::distance(article.children("Page").begin(), article.children("Page").end());
        EXPECT_GE(declared, 3) << "article " << number;
        // Exactly one page is found for each number from 1 to the count of Page elements. With
        // three pages this leaves no room for a gap, a repeat or a stray number. It would also
        // fail if another article shared the number and had such a page.
        for (std::int32_t page = 1; page <= declared; ++page) {
            const auto found = articles::selectPages(document, number, page).value();
            ASSERT_EQ(found.size(), 1u) << "article " << number << " page " << page;
            EXPECT_TRUE(found[0].first_child()) << "article " << number << " page " << page;
        }
        // The numbers just outside the range, 0 and one past the last, must find nothing.
        EXPECT_TRUE(articles::selectPages(document, number, 0).value().empty());
        EXPECT_TRUE(articles::selectPages(document, number, static_cast<std::int32_t>(declared) + 1)
                        .value()
                        .empty())
            << "article " << number;
    }
}

TEST_F(ShippedArticles, EveryElementIsOfAKnownKindAndReadsAsItsKindNeeds) {
    const auto invariant = platform::NumberFormat::invariant();
    const auto azerbaijani = platform::NumberFormat::forLocale("az-Latn-AZ").value();
    std::set<ElementKind> used;
    for (auto article : all) {
        const std::string name = article.attribute("name").value();
        expectIndexIn("titleImages", articles::readIntegerAttribute(article, "TitleImage"), name);
        for (auto page : article.children()) {
            EXPECT_STREQ(page.name(), "Page") << name;
            for (auto element : page.children()) {
                const auto where = name + ", page " + page.attribute("pageNum").value() + ", <" +
                                   element.name() + ">";
                const auto kind = articles::elementKind(element);
                // Fatal, because the kind is dereferenced on the next line.
                ASSERT_TRUE(kind.has_value()) << where;
                used.insert(*kind);
                const auto text = articles::elementText(element);
                if (kind == ElementKind::BigImage) {
                    // A BigImage takes its index from titleImages, the array that TitleImage also
                    // uses, whereas an Image takes its index from images.
                    expectIndexIn("titleImages", articles::readInteger(text), where);
                } else if (kind == ElementKind::Image) {
                    expectIndexIn("images", articles::readInteger(text), where);
                    for (const char* size : {"Width", "Height"}) {
                        const auto value = element.attribute(size).value();
                        EXPECT_TRUE(articles::readSize(value, invariant).has_value()) << where;
                        // Sizes are read in the current number format, so the shipped values must
                        // mean the same in both. Two failed reads would compare equal, which is
                        // why the line before is needed as well.
                        EXPECT_EQ(articles::readSize(value, invariant),
                                  articles::readSize(value, azerbaijani))
                            << where << " reads differently by format";
                    }
                } else if (kind != ElementKind::Table01) {
                    // Table01 is the one kind whose text is not checked; the image kinds are
                    // covered by their index checks.
                    EXPECT_NE(text, "") << where;
                }
            }
        }
    }
    // The set keeps one entry per kind, so 6 means that each kind occurs at least once across all
    // the articles.
    EXPECT_EQ(used.size(), 6u) << "every kind of content appears somewhere";
}

TEST_F(ShippedArticles, EveryListedPictureShips) {
    // There is one title picture for each article. operator[] creates an empty array when the name
    // was not listed, so this fails as a size mismatch and does not throw.
    ASSERT_EQ(arrays["titleImages"].size(), all.size());
    EXPECT_FALSE(arrays["images"].empty());
    for (const auto& [array, pictures] : arrays) {
        for (const auto& name : pictures) {
            EXPECT_TRUE(resources.picture(name).has_value()) << array << ": " << name;
        }
    }
}

} // namespace
