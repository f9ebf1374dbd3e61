// The article reader in the shipped main scene, on the shipped article document: every article
// opens, every page is reached with the page buttons and drawn whole; at night its text is white.
#include "articles/article_document.h"
#include "articles/article_values.h"
#include "main_scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app_test::MainScene;

// The number of clones page `pageNum` of article `artNum` should draw: its elements of the six
// kinds, in every Page element that carries the number.
std::size_t drawnElements(const pugi::xml_document& document, std::int32_t artNum,
                          std::int32_t pageNum) {
    const auto pages = articles::selectPages(document, artNum, pageNum);
    std::size_t count = 0;
    for (const auto page : pages.value_or(std::vector<pugi::xml_node>{})) {
        for (const auto element : page.children()) {
            if (articles::elementKind(element)) {
                ++count;
            }
        }
    }
    return count;
}

class ShippedReader : public MainScene {
protected:
    std::vector<ui::SceneObject*> titleButtons() { return m_scene.findAllWithTag("articleTitle"); }
    std::size_t contentSize() { return object("ArticlesContent").childCount(); }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
};

TEST_F(ShippedReader, EveryArticleOpensAndEveryPageIsReachedAndDrawnWhole) {
    const auto& document = controller().artXD;
    const auto all = articles::selectArticles(document).value();
    click("ArticlesTile");
    ASSERT_EQ(titleButtons().size(), all.size());

    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto artNum = articles::readIntegerAttribute(all[i], "artNum").value();
        const auto pages = articles::countReachablePages(document, artNum).value();
        SCOPED_TRACE("article " + std::to_string(artNum));
        ASSERT_TRUE(ui::click(*titleButtons().at(i)));
        EXPECT_EQ(object("ArticleTitleText").text()->text(), all[i].attribute("name").value());
        for (std::int32_t page = 1;; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            EXPECT_EQ(contentSize(), drawnElements(document, artNum, page));
            EXPECT_EQ(object("ArtPageNumber").text()->text(),
                      std::to_string(page) + " / " + std::to_string(pages));
            EXPECT_EQ(shown("ArtBackBtn"), page > 1);
            if (!shown("ArtNextBtn")) {
                EXPECT_EQ(static_cast<std::size_t>(page), pages) << "the last page";
                break;
            }
            click("ArtNextBtn");
        }
        click("BackButton");
        ASSERT_EQ(titleButtons().size(), all.size());
        EXPECT_EQ(contentSize(), all.size()) << "the list alone";
    }
}

// The main scene started at night, as a store written from the settings screen leaves it.
class ShippedReaderAtNight : public ShippedReader {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.setInt("isNightTheme", 1));
        ASSERT_TRUE(m_store.setInt("SelectedTheme", 5));
        launch();
    }
};

TEST_F(ShippedReaderAtNight, PageTextIsWhiteAndThePageButtonsTakeTheNightShade) {
    click("ArticlesTile");
    m_scene.advance(0.5);
    ASSERT_TRUE(ui::click(*titleButtons().at(0)));
    std::size_t labels = 0;
    for (const auto* tag : {"artXMLTitle", "artXMLParagraph", "artXMLListItem"}) {
        for (const auto* clone : m_scene.findAllWithTag(tag)) {
            for (const auto* label : clone->findAllInChildren<ui::TextLabel>()) {
                EXPECT_EQ(label->color(), (ui::Color{255, 255, 255, 255})) << tag;
                ++labels;
            }
        }
    }
    EXPECT_GT(labels, 0u);
    EXPECT_EQ(object("ArtNextBtn").image()->color(), (ui::Color{51, 38, 1, 255}));
    EXPECT_EQ(object("ArtNextBtnLabel").text()->color(), (ui::Color{255, 255, 255, 255}));
}

} // namespace
