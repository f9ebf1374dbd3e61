// The screen controller's article reader: the list of articles and the page-by-page view, built
// by cloning templates into the reader's content area and torn down by the tags the clones carry.
#include "app/screen_control.h"
#include "app/theme_interface.h"
#include "articles/article_document.h"
#include "articles/article_values.h"
#include "articles/articles.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

namespace {

constexpr std::string_view contentTag = "articlesContent";
constexpr std::string_view titleTextTag = "artTitleText";
constexpr std::string_view catalogueTag = "Articles";
constexpr std::string_view titleButtonTag = "articleTitle";
// The tags of the page clones, in the order the teardown collects and removes them.
constexpr std::array<std::string_view, 6> pageElementTags{
    "BigImagePanel", "artXMLListItem", "artXMLParagraph", "artXMLTitle", "artImage", "artXMLTable"};

// How far the scroll reset pushes the content below its resting place; the scroll view's spring
// brings it back to the top.
constexpr float scrollResetShift = 5000;

// Turns a failed lookup into an empty reference, so the result can be stored in a field either
// way.
ui::Ref refTo(const ui::SceneObject* object) {
    return object != nullptr ? ui::Ref(*object) : ui::Ref();
}

// Text label `n` (from 1) of `clone`, counted depth-first over its shown objects, root first.
ui::TextLabel& textLabel(const ui::SceneObject& clone, std::size_t n) {
    // Hidden objects are not counted, so showing, hiding or reordering labels in a template shifts
    // the numbers that callers pass. With one shown label, n = 2 stops the operation; n = 0 is not
    // allowed.
    const auto labels = clone.findAllInChildren<ui::TextLabel>();
    if (labels.size() < n) {
        throw ui::Stop();
    }
    return *labels[n - 1];
}

// Image `n` (from 1) of `clone`, counted the same way.
ui::Image& image(const ui::SceneObject& clone, std::size_t n) {
    const auto images = clone.findAllInChildren<ui::Image>();
    if (images.size() < n) {
        throw ui::Stop();
    }
    return *images[n - 1];
}

std::string attribute(pugi::xml_node element, const char* name) {
    const auto found = element.attribute(name);
    // Only a missing attribute stops the operation; one that is present but empty gives an empty
    // string.
    if (!found) {
        throw ui::Stop();
    }
    return found.value();
}

// The value read or found; stops the operation when there is none.
template <class T>
T present(std::optional<T> value) {
    if (!value) {
        throw ui::Stop();
    }
    return std::move(*value);
}

const ui::Picture& picture(const std::vector<ui::Picture>& pictures, std::int32_t index) {
    return ui::require(articles::pictureAt(pictures, index));
}

} // namespace

// Rebuilds the list from nothing each time: the clones of an open page and the old title buttons
// go first, then each article gets a new button. It serves both the first opening of the reader
// and the return from an article.
void ScreenControl::openArticlesTitles() {
    playAnim();
    artBackBtn.object().setActive(false);
    artNextBtn.object().setActive(false);
    // Looked up before the two removals below, since both end in moveArticlesContent(), which
    // needs it.
    articlesContent = refTo(scene().findWithTag(contentTag));
    bindBackButton(&ScreenControl::setBackBtnToMain);
    removePageElements();
    removeArticleTitleButtons();
    // The panel is shown first, so that the lookup finds the label inside it.
    ui::require(articleTitlePanel).setActive(true);
    artTitlePanelText = refTo(scene().findWithTag(titleTextTag));
    artTitlePanelText->setText({});
    ui::require(articleButtonsPanel).setActive(false);
    ui::require(articleTitlePanel).setActive(false);
    // Stops here when no articles can be selected; by then the old page and buttons are already
    // removed and both panels hidden.
    const auto all = present(articles::selectArticles(artXD));
    auto* catalogueObject = scene().findWithTag(catalogueTag);
    for (const pugi::xml_node article : all) {
        // The clone joins the list before its attributes are read. If the third article lacks its
        // description, three buttons remain, the third without a click handler, and later articles
        // get none.
        auto& button = cloneIntoContent(ArticleTitleTemplate);
        textLabel(button, 1).setText(attribute(article, "name"));
        textLabel(button, 2).setText(attribute(article, "description"));
        // The handler keeps a pugixml node, which is a handle into artXD and not a copy, so the
        // document must not be parsed again or cleared while these buttons exist.
        bindButton(ui::require(button.findInChildren<ui::Button>()),
                   [article](ScreenControl& control) { control.openArticle(article); });
        const auto& catalogue =
            ui::require(ui::require(catalogueObject).component<articles::Articles>());
        image(button, 2).setPicture(picture(
            catalogue.titleImages, present(articles::readIntegerAttribute(article, "TitleImage"))));
    }
    // Done after the loop, so that the layout takes in all the new buttons.
    moveArticlesContent();
}

// `article` is passed by value, so it stays usable after the title buttons, whose handlers hold
// the other copies, are removed below.
void ScreenControl::openArticle(pugi::xml_node article) {
    ui::require(articleButtonsPanel).setActive(true);
    // Cleared first, so that an article that fails to open shows no count of the last one.
    artPageNumberText->setText({});
    ui::require(articleTitlePanel).setActive(true);
    removeArticleTitleButtons();
    // Back now takes two steps: the first click returns to the list, where openArticlesTitles()
    // binds the button to the main menu again.
    bindBackButton(&ScreenControl::setBackBtnToArticles);
    artTitlePanelText->setText(attribute(article, "name"));
    // The article is found again by this number, not by its place in the list, and reading starts
    // at page 1.
    const auto artNum = present(articles::readIntegerAttribute(article, "artNum"));
    articlesXMLFile(*articles, artNum, 1);
}

void ScreenControl::articlesXMLFile(const articles::Articles& catalogue, std::int32_t artNum,
                                    std::int32_t pageNum) {
    // Selected first, so that a failed selection stops before the page buttons, the number or the
    // content change.
    const auto pages = present(articles::selectPages(artXD, artNum, pageNum));
    pageButtonsControl(artNum, pageNum);
    showPageNumber(artNum, pageNum);
    for (const pugi::xml_node page : pages) {
        for (const pugi::xml_node element : page.children()) {
            // Text and other nodes between the elements are skipped.
            if (element.type() == pugi::node_element) {
                drawPageElement(catalogue, element);
            }
        }
    }
    // The theme is applied and the event raised only after the clones exist, so that both can
    // reach the new page's objects.
    changeTheme(SelectedTheme);
    moveArticlesContent();
    onThemeColors.raise();
}

void ScreenControl::drawPageElement(const articles::Articles& catalogue, pugi::xml_node element) {
    const auto kind = articles::elementKind(element);
    // An element of unknown kind is left out and the page goes on, whereas a bad value in a known
    // kind stops the drawing at that element.
    if (!kind) {
        return;
    }
    const ui::Color text = textColor(isNightTheme);
    switch (*kind) {
    case articles::ElementKind::BigImage: {
        auto& clone = cloneIntoContent(catalogue.bigImageTemplate);
        image(clone, 2).setPicture(picture(
            catalogue.titleImages, present(articles::readInteger(articles::elementText(element)))));
        break;
    }
    case articles::ElementKind::Title:
    case articles::ElementKind::Paragraph: {
        auto& clone =
            cloneIntoContent(*kind == articles::ElementKind::Title ? catalogue.titleTemplate
                                                                   : catalogue.paragraphTemplate);
        auto& label = textLabel(clone, 1);
        label.setText(articles::elementText(element));
        label.setColor(text);
        break;
    }
    case articles::ElementKind::ListItem: {
        auto& clone = cloneIntoContent(catalogue.listItemTemplate);
        // Only the second label takes the element's text; the first keeps the template's text and
        // just gets its colour.
        textLabel(clone, 2).setText(articles::elementText(element));
        textLabel(clone, 1).setColor(text);
        textLabel(clone, 2).setColor(text);
        break;
    }
    case articles::ElementKind::Image: {
        auto& clone = cloneIntoContent(catalogue.imageTemplate);
        const auto& format = scene().environment().numberFormat;
        // Both sizes are read with the environment's number format, and neither is applied unless
        // both can be read.
        const auto width = present(articles::readSize(attribute(element, "Width"), format));
        const auto height = present(articles::readSize(attribute(element, "Height"), format));
        clone.setSize({width, height});
        image(clone, 1).setPicture(picture(
            catalogue.images, present(articles::readInteger(articles::elementText(element)))));
        break;
    }
    case articles::ElementKind::Table01: {
        // The element's own text is not read: the table shows what its template holds, and a clone
        // without a label keeps its colours.
        auto& clone = cloneIntoContent(catalogue.table01Template);
        if (auto* label = clone.text()) {
            label->setColor(text);
        }
        break;
    }
    }
}

// From page 1 the neighbours are 0 and 2, from page 2 they are 1 and 3; each button is settled on
// its own.
void ScreenControl::pageButtonsControl(std::int32_t artNum, std::int32_t pageNum) {
    neighbourPageButton(artBackBtn, artNum, pageNum - 1, &ScreenControl::artBackPage);
    neighbourPageButton(artNextBtn, artNum, pageNum + 1, &ScreenControl::artNextPage);
}

void ScreenControl::showPageNumber(std::int32_t artNum, std::int32_t pageNum) {
    // Runs before the page is drawn, so a failed count leaves the page without content.
    const auto count = present(articles::countReachablePages(artXD, artNum));
    artPageNumberText->setText(std::to_string(pageNum) + " / " + std::to_string(count));
}

void ScreenControl::neighbourPageButton(const ui::RefTo<ui::Button>& button, std::int32_t artNum,
                                        std::int32_t neighbour, PageTurn turn) {
    // A stop is caught here so that a neighbour that cannot be selected costs only its button, and
    // the current page is still drawn.
    try {
        const auto pages = articles::selectPages(artXD, artNum, neighbour);
        if (!pages || pages->empty()) {
            button.object().setActive(false);
            return;
        }
        // A neighbour without content leaves the button as it was, with its earlier handler.
        if (!articles::turnsTo(*pages)) {
            return;
        }
        button.object().setActive(true);
        // Keeps the article and page numbers by value; the page itself is selected again from the
        // document at the click.
        bindButton(*button, [artNum, neighbour, turn](ScreenControl& control) {
            (control.*turn)(artNum, neighbour);
        });
    } catch (const ui::Stop&) {
        button.object().setActive(false);
    }
}

void ScreenControl::artNextPage(std::int32_t artNum, std::int32_t pageNum) {
    turnToPage(artNum, pageNum);
}

void ScreenControl::artBackPage(std::int32_t artNum, std::int32_t pageNum) {
    turnToPage(artNum, pageNum);
}

void ScreenControl::turnToPage(std::int32_t artNum, std::int32_t pageNum) {
    // Must come before the drawing: the new clones carry the same tags and would be removed with
    // the old ones.
    removePageElements();
    articlesXMLFile(*articles, artNum, pageNum);
    moveArticlesContent();
}

void ScreenControl::removePageElements() {
    // All the lookups finish before the first removal, so none of them searches a scene that is
    // already being changed. With no page shown, only the scroll is reset.
    std::array<std::vector<ui::SceneObject*>, pageElementTags.size()> found;
    for (std::size_t i = 0; i < pageElementTags.size(); ++i) {
        found[i] = scene().findAllWithTag(pageElementTags[i]);
    }
    for (const auto& clones : found) {
        for (auto* clone : clones) {
            scene().destroy(*clone);
        }
    }
    moveArticlesContent();
}

void ScreenControl::removeArticleTitleButtons() {
    // Works only while ArticleTitleTemplate carries this tag, which its clones are found by.
    for (auto* button : scene().findAllWithTag(titleButtonTag)) {
        scene().destroy(*button);
    }
    moveArticlesContent();
}

void ScreenControl::moveArticlesContent() {
    auto& content = ui::require(articlesContent);
    // Laid out first so that the position read next accounts for clones just added or removed. A
    // resting y of 0 then becomes -5000.
    scene().layoutNow(content);
    auto position = content.rectTransform().localPosition;
    position.y -= scrollResetShift;
    content.setLocalPosition(position);
}

// articlesContent must have been looked up before. The scene owns the clone; the caller only fills
// it in.
ui::SceneObject& ScreenControl::cloneIntoContent(const ui::Ref& original) {
    return scene().instantiate(ui::require(original), ui::require(articlesContent));
}

void ScreenControl::parseArticleDocument() {
    // A document that does not parse leaves artXD empty, and the reader then shows no list: the
    // failure is told by the screen alone.
    static_cast<void>(
        articles::parseArticleDocument(artXD, articles->artXML.text, articles->artXML.path));
}

} // namespace app
