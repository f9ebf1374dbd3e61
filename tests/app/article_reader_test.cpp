// The article reader on a small scene and small article documents, both written inline: the list,
// the page elements, the page buttons, the scroll reset, night colours and failures part-way.
#include "app/components.h"
#include "app/screen_control.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_builder.h"
#include "ui/scene_file/scene_parser.h"
#include "ui/text_metrics.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The controller with every field it needs (SCREEN_FIELDS: every screen of the controller's list,
// the reader's own and OtherScreen for the rest); templates with one part of each kind the reader
// fills, and a table whose inner label keeps its own colour.
constexpr const char* readerScene = R"(<scene>
  <start-order><type name="ScreenControl"/></start-order>
  <object name="Canvas" align-x="stretch" align-y="stretch">
    <object name="BGColor"><image/></object>
    <object name="BGGradientObj"><image/></object>
    <object name="BGGradientWhiteObj"><image/></object>
    <object name="BgPattern"><image/></object>
    <object name="BackButton"><button/></object>
    <object name="Title"><label/></object>
    <object name="ScreenArea" align-x="stretch" align-y="stretch">
      <animator><flag name="openAnim"/></animator>
      <object name="MainMenu"/>
      <object name="OtherScreen" tag="screen"/>
      <object name="ArticlesScreen" tag="screen" align-x="stretch" align-y="stretch">
        <object name="TitlePanel">
          <object name="TitleText" tag="artTitleText"><label text="old"/></object>
        </object>
        <object name="Scroll" align-x="stretch" align-y="stretch">
          <scroll-view content="Content"/>
          <object name="Content" tag="articlesContent" align-x="stretch" fit="height">
            <layout direction="vertical" child-width="anchored"/>
          </object>
        </object>
        <object name="ButtonsPanel">
          <object name="Back"><button/></object>
          <object name="PageNumber"><label/></object>
          <object name="Next"><button/></object>
        </object>
      </object>
    </object>
    <object name="SideMenu"><animator><flag name="openMenu"/></animator></object>
    <object name="EnergyRows"/>
    <object name="ThemeField"><input/></object>
    <object name="PatternField"><input/></object>
    <object name="NightField"><input/></object>
    <object name="Catalogue" tag="Articles">
      <component type="Articles">
        <field name="bigImageTemplate" ref="BigImage"/>
        <field name="titleTemplate" ref="Heading"/>
        <field name="paragraphTemplate" ref="Paragraph"/>
        <field name="listItemTemplate" ref="ListItem"/>
        <field name="imageTemplate" ref="Picture"/>
        <field name="table01Template" ref="Table"/>
        <field name="images" pictures="art_img_00 art_img_01"/>
        <field name="titleImages" pictures="art_title_01 art_title_02"/>
      </component>
    </object>
    <object name="Manager" tag="SceneManager">
      <component type="ScreenControl">
        <field name="backBtn" ref="BackButton"/>
        <field name="screenTitle" ref="Title"/>
        <field name="MainMenuContainer" ref="MainMenu"/>
        SCREEN_FIELDS
        <field name="choiseObjTemplate" ref="EnergyRow"/>
        <field name="choiseObjTemplateContainer" ref="EnergyRows"/>
        <field name="SideMenu" ref="SideMenu"/>
        <field name="BGColor" ref="BGColor"/>
        <field name="BGGradientObj" ref="BGGradientObj"/>
        <field name="BGGradientWhiteObj" ref="BGGradientWhiteObj"/>
        <field name="BGGradientDay" pictures="gradient_day_0"/>
        <field name="BGGradientNight" pictures="gradient_night_0"/>
        <field name="BgPattern" ref="BgPattern"/>
        <field name="patternSprites" pictures="pattern_0"/>
        <field name="animatedScrollView" ref="ScreenArea"/>
        <field name="articles" ref="Catalogue"/>
        <field name="ArticleTitleTemplate" ref="TitleButton"/>
        <field name="articleTitlePanel" ref="TitlePanel"/>
        <field name="articleButtonsPanel" ref="ButtonsPanel"/>
        <field name="artBackBtn" ref="Back"/>
        <field name="artNextBtn" ref="Next"/>
        <field name="artPageNumberText" ref="PageNumber"/>
        <field name="inputFieldTheme" ref="ThemeField"/>
        <field name="inputFieldPattern" ref="PatternField"/>
        <field name="inputFieldNight" ref="NightField"/>
      </component>
    </object>
  </object>
  <template name="EnergyRow"><component type="ChoiseObject"/></template>
  <template name="TitleButton" tag="articleTitle" align-x="stretch" size="0,50">
    <image/>
    <button/>
    <object name="TitleButtonPicture"><image/></object>
    <object name="TitleButtonName"><label colour="9,9,9,255"/></object>
    <object name="TitleButtonDescription"><label/></object>
  </template>
  <template name="Heading" tag="artXMLTitle" align-x="stretch" fit="height"><label/></template>
  <template name="Paragraph" tag="artXMLParagraph" align-x="stretch" fit="height"><label/></template>
  <template name="ListItem" tag="artXMLListItem" align-x="stretch" fit="height">
    <label text="•"/>
    <object name="ListItemText" fit="height"><label/></object>
  </template>
  <template name="BigImage" tag="BigImagePanel" align-x="stretch" size="0,100">
    <image/>
    <object name="BigImagePicture"><image/></object>
  </template>
  <template name="Picture" tag="artImage" size="10,10"><image/></template>
  <template name="Table" tag="artXMLTable" align-x="stretch" size="0,40">
    <label text="caption"/>
    <object name="TableCell"><label text="cell" colour="1,2,3,255"/></object>
  </template>
</scene>)";

// Three articles: the first with a page of every kind (and names of none), a page 2 that two Page
// elements share and a last page 3; the second with one page and an empty page after it; the
// third with two pages and an empty third.
constexpr const char* smallDocument = R"(<Articles>
  <Article artNum="1" name="Birinci" description="Birincinin təsviri" TitleImage="1">
    <Page pageNum="1">
      <BigImage>0</BigImage>
      <Title>Başlıq</Title>
      <Note>heç nə</Note>
      <Paragraph>Abzas <b>qalın</b> söz.</Paragraph>
      <title>kiçik hərflə</title>
      <ListItem>Bənd</ListItem>
      <Image Width="120" Height="80">1</Image>
      <Table01>oxunmur</Table01>
      <Paragraph>Son</Paragraph>
    </Page>
    <Page pageNum="2"><Paragraph>İkinci səhifə</Paragraph></Page>
    <Page pageNum="2"><Paragraph>İkinci səhifənin davamı</Paragraph></Page>
    <Page pageNum="3"><Paragraph>Üçüncü</Paragraph></Page>
  </Article>
  <Article artNum="2" name="İkinci" description="İkincinin təsviri" TitleImage="0">
    <Page pageNum="1"><Paragraph>Tək səhifə</Paragraph></Page>
    <Page pageNum="2"/>
  </Article>
  <Article artNum="3" name="Üçüncü" description="Üçüncünün təsviri" TitleImage="0">
    <Page pageNum="1"><Paragraph>Bir</Paragraph></Page>
    <Page pageNum="2"><Paragraph>İki</Paragraph></Page>
    <Page pageNum="3"/>
  </Article>
</Articles>)";

// The colours expected of text drawn by day and by night. They differ from those the templates
// set, so a label left untouched cannot pass for a coloured one.
constexpr ui::Color dayText{50, 50, 50, 255};
constexpr ui::Color nightText{255, 255, 255, 255};

// Fills the placeholder with one field for each screen in the controller's own list, so a screen
// added there needs no change here. A screen whose panelField is P gives a field named P that
// refers to OtherScreen; only the one whose panel is ArticlesContainer refers to ArticlesScreen.
std::string withScreenFields() {
    std::string fields;
    for (const auto& screen : app::ScreenControl::screens()) {
        const bool reader = screen.panel == &app::ScreenControl::ArticlesContainer;
        fields += "<field name=\"" + std::string(screen.panelField) + "\" ref=\"" +
                  (reader ? "ArticlesScreen" : "OtherScreen") + "\"/>";
    }
    std::string scene = readerScene;
    const std::string_view placeholder = "SCREEN_FIELDS";
    // The placeholder has to be in the scene text: if find() returned npos, replace() would throw
    // std::out_of_range.
    return scene.replace(scene.find(placeholder), placeholder.size(), fields);
}

// Refuses every scene switch. The environment needs a host, and these tests stay in one scene.
class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

// Holds a whole running scene for each test. A test calls launch() first, then acts through
// click(), call() or openArticle() and reads the result back from the scene's objects. Time passes
// only where a test calls scene.advance(), so what an action left behind can be checked before the
// next frame alters it.
class ArticleReader : public testing::Test {
protected:
    ArticleReader() {
        // The scene names its component types as text, so they have to be in the registry before
        // launch() builds it.
        app::registerComponents(registry);
        articles::registerComponents(registry);
        calculators::registerComponents(registry);
    }

    // Builds the scene with `document` as the article text and starts it; then day or night.
    void launch(const std::string& document, bool night = false) {
        auto description = ui::scene_file::parseSceneText(withScreenFields(), "Reader.xml");
        // ASSERT_TRUE returns from the function it stands in, which therefore has to return void.
        // It ends launch() only, not the test that called it.
        ASSERT_TRUE(description.ok()) << description.error().describe();
        const auto built = ui::scene_file::buildScene(description.value(), registry, scene);
        ASSERT_TRUE(built.ok()) << built.error().describe();
        scene.setViewportSize({400, 800});
        // Set before the components start, so that whatever they read at their start finds this
        // document.
        object("Catalogue").component<articles::Articles>()->artXML.text = document;
        scene.startShownComponents();
        // Set after the start, so it replaces whatever theme the start chose, and before any
        // article is drawn.
        control().isNightTheme = night;
        // Subscribed after the start, so themeEvents counts only what the test's own actions
        // raise.
        control().onThemeColors.subscribe(*object("Catalogue").component<articles::Articles>(),
                                          [this] { ++themeEvents; });
        // One frame of no length: the tests begin after a first frame, with no time gone by.
        scene.advance(0);
    }

    // Finds hidden objects as well, which shown() needs to tell that one is hidden.
    ui::SceneObject& object(std::string_view name) {
        if (auto* found = scene.root().findDescendant(name)) {
            return *found;
        }
        // A misspelt name ends the test with its message instead of a null dereference.
        throw std::logic_error("no object " + std::string(name));
    }
    app::ScreenControl& control() { return *object("Manager").component<app::ScreenControl>(); }
    // The result is asserted, so a click that did nothing fails at once, under the object's name.
    // The ui:: is needed, as a bare click() would mean these helpers.
    void click(std::string_view name) { ASSERT_TRUE(ui::click(object(name))) << name; }
    void click(ui::SceneObject& target) { ASSERT_TRUE(ui::click(target)) << target.name(); }
    // Runs a method of the controller as one event of the scene, as a user's action would run.
    void call(void (app::ScreenControl::*operation)()) {
        scene.runEvent([&] { (control().*operation)(); });
    }
    // The template has this tag too, but the counts expected below are of its clones only.
    std::vector<ui::SceneObject*> titleButtons() { return scene.findAllWithTag("articleTitle"); }
    // Shows the list, lets the scroll settle, and opens article `index`.
    void openArticle(std::size_t index) {
        // ShowArticles builds the list only when the screen is not the current one already, so
        // this helper serves the first opening after a launch. Later ones go back to the list and
        // click a title button.
        call(&app::ScreenControl::ShowArticles);
        // The list pushes the content down while it is built; after this second it is back at 0,
        // and what a test measures next comes from the article alone.
        scene.advance(1);
        click(*titleButtons().at(index));
    }

    // Each clone in the content, in order: its tag and the text of its last label (a list
    // line's item, a table's inner label).
    std::vector<std::string> content() {
        std::vector<std::string> parts;
        for (auto* clone : object("Content").children()) {
            // The last label tells more than the first: for a list line it is the item and not the
            // "•", for a table "cell" and not "caption". A clone without labels, such as a
            // picture, gives its tag alone.
            const auto labels = clone->findAllInChildren<ui::TextLabel>();
            parts.push_back(clone->tag() + (labels.empty() ? "" : " " + labels.back()->text()));
        }
        return parts;
    }
    // False as well when only a parent is hidden, so "Back" counts as hidden whenever its panel
    // is.
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    // Negative while the content is pushed down, 0 at rest.
    float contentY() { return object("Content").rectTransform().localPosition.y; }

    // The order of these members matters: the environment is made from those above it and the
    // scene from the environment, and they are destroyed the other way round, the scene before
    // what it uses.
    platform::NumberFormat format = platform::NumberFormat::invariant();
    platform::Resources resources{VITANOR_RESOURCE_DIR};
    // Kept in the test's temporary directory, away from real settings.
    platform::KeyValueStore store{testing::TempDir() + "/article_reader_settings"};
    platform::RecordingSystemBars bars;
    ui::ApproximateTextMetrics metrics;
    NoScenes host;
    ui::Environment environment{format, resources, store, bars, metrics, host};
    ui::ComponentRegistry registry;
    ui::Scene scene{environment};
    int themeEvents = 0;
};

// Opens the list in three ways, one after another. If each added its three buttons without
// removing the earlier ones, there would be nine.
TEST_F(ArticleReader, ListHoldsOneButtonPerArticleHoweverOftenItOpens) {
    launch(smallDocument);
    call(&app::ScreenControl::ShowArticles);
    call(&app::ScreenControl::openArticlesTitles);
    call(&app::ScreenControl::setBackBtnToArticles);

    const auto buttons = titleButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const auto labels = buttons[0]->findAllInChildren<ui::TextLabel>();
    // The labels come in the template's order: the name first, then the description.
    EXPECT_EQ(labels[0]->text(), "Birinci");
    EXPECT_EQ(labels[1]->text(), "Birincinin təsviri");
    // Image 0 is the button's own background and image 1 its picture. TitleImage counts from 0, so
    // 1 picks the second of the two title pictures and 0 the first.
    EXPECT_EQ(buttons[0]->findAllInChildren<ui::Image>()[1]->picture().name, "art_title_02");
    EXPECT_EQ(buttons[1]->findAllInChildren<ui::Image>()[1]->picture().name, "art_title_01");
    EXPECT_FALSE(shown("TitlePanel"));
    EXPECT_FALSE(shown("ButtonsPanel"));
    // The scene sets this label to "old", so an empty text shows that the list cleared it.
    EXPECT_EQ(object("TitleText").text()->text(), "");
}

// Page 1 has nine elements and gives seven clones: Note has no template, and title in small
// letters is not Title, as names are matched by case.
TEST_F(ArticleReader, PageDrawsItsElementsInOrderAndSkipsOtherNames) {
    launch(smallDocument);
    openArticle(0);

    EXPECT_TRUE(titleButtons().empty());
    EXPECT_EQ(object("TitleText").text()->text(), "Birinci");
    // The paragraph reads on through its inner b element, and the table keeps its template's
    // "cell" because the text in the document is not used.
    EXPECT_EQ(content(),
              (std::vector<std::string>{"BigImagePanel", "artXMLTitle Başlıq",
                                        "artXMLParagraph Abzas qalın söz.", "artXMLListItem Bənd",
                                        "artImage", "artXMLTable cell", "artXMLParagraph Son"}));
    const auto clones = object("Content").children();
    // The big image takes its number from titleImages, while the Image element below takes its own
    // from images: 0 gives art_title_01 here, and 1 gives art_img_01 there.
    EXPECT_EQ(clones[0]->findAllInChildren<ui::Image>()[1]->picture().name, "art_title_01");
    EXPECT_EQ(clones[3]->findAllInChildren<ui::TextLabel>()[0]->text(), "•");
    // Width and Height of the document replace the template's 10 by 10.
    EXPECT_EQ(clones[4]->rectTransform().size, (ui::Size{120, 80}));
    EXPECT_EQ(clones[4]->layoutRect().width, 120) << "a picture keeps its width in the column";
    EXPECT_EQ(clones[4]->image()->picture().name, "art_img_01");
    // Four Page elements but three numbers, as two of them share the number 2.
    EXPECT_EQ(object("PageNumber").text()->text(), "1 / 3");
    EXPECT_EQ(themeEvents, 2) << "the theme applied again, then the second event";
}

// The same fixture with a bool parameter, true for night; WithParamInterface adds GetParam() to a
// fixture that already exists.
class ArticleReaderByDayAndNight : public ArticleReader,
                                   public testing::WithParamInterface<bool> {};

// Opens the same page under both themes and looks at each kind of text on it, to tell the labels
// that follow the theme from those that keep their template's colour.
TEST_P(ArticleReaderByDayAndNight, TextLabelsTakeTheTextColourOfTheMomentTheyAreDrawn) {
    const bool night = GetParam();
    launch(smallDocument, night);
    call(&app::ScreenControl::ShowArticles);
    EXPECT_EQ(titleButtons()[0]->findAllInChildren<ui::TextLabel>()[0]->color(),
              (ui::Color{9, 9, 9, 255}))
        << "title buttons keep their template's colours";

    click(*titleButtons().at(0));
    const ui::Color expected = night ? nightText : dayText;
    const auto clones = object("Content").children();
    // The heading and the two paragraphs. Clones 0 and 4 hold only pictures and have no text to
    // check; 3 and 5 have more than one label and are checked below.
    for (const std::size_t i : {1u, 2u, 6u}) {
        EXPECT_EQ(clones[i]->text()->color(), expected) << clones[i]->tag();
    }
    for (auto* label : clones[3]->findAllInChildren<ui::TextLabel>()) {
        EXPECT_EQ(label->color(), expected) << "list marker and text";
    }
    // The labels come with the outer one first: the caption on the table object itself, then the
    // one in its cell.
    const auto table = clones[5]->findAllInChildren<ui::TextLabel>();
    EXPECT_EQ(table[0]->color(), expected) << "the table's own label";
    EXPECT_EQ(table[1]->color(), (ui::Color{1, 2, 3, 255})) << "labels inside it keep theirs";
}

// Bool() gives false and true, and the function turns them into the test name endings Day and
// Night.
INSTANTIATE_TEST_SUITE_P(DayAndNight, ArticleReaderByDayAndNight, testing::Bool(),
                         [](const auto& test) { return test.param ? "Night" : "Day"; });

// Walks from page 1 to page 3 and back, checking at each stop that a button shows only where there
// is a page to go to.
TEST_F(ArticleReader, PageButtonsFollowTheNeighbourPages) {
    launch(smallDocument);
    openArticle(0);
    EXPECT_FALSE(shown("Back")) << "no page 0";
    EXPECT_TRUE(shown("Next"));

    // Leads to number 2, not to the second Page element, so both elements with that number are
    // drawn one below the other.
    click("Next");
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLParagraph İkinci səhifə",
                                                   "artXMLParagraph İkinci səhifənin davamı"}))
        << "both pages numbered 2, the page 1 clones gone";
    EXPECT_TRUE(shown("Back"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_EQ(object("PageNumber").text()->text(), "2 / 3") << "the pages the buttons reach";

    click("Next");
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLParagraph Üçüncü"}));
    EXPECT_FALSE(shown("Next")) << "the last page";

    // Two steps, from 3 to 2 and from 2 to 1, where the seven clones of the first page are drawn
    // anew.
    click("Back");
    click("Back");
    EXPECT_EQ(content().size(), 7u);
    EXPECT_FALSE(shown("Back"));
    EXPECT_TRUE(titleButtons().empty()) << "page turns bring no title buttons back";
}

// A neighbour page that exists but has no elements changes nothing about its button, neither
// whether it shows nor where it leads. The outcome therefore depends on what came before, and the
// two halves of the test start from a hidden and from a shown button.
TEST_F(ArticleReader, AnEmptyNeighbourPageLeavesItsButtonAsItWas) {
    launch(smallDocument);
    openArticle(1);
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLParagraph Tək səhifə"}));
    EXPECT_FALSE(shown("Next")) << "hidden by the list, and left hidden";

    // Back to the list of the same screen, so the third article can be opened without
    // ShowArticles.
    click("BackButton");
    click(*titleButtons().at(2));
    // Page 1 of this article has a filled page 2 next to it, so there Next was shown and bound to
    // page 2. On page 2 the neighbour is the empty page 3, and the button stays as page 1 left it.
    click("Next");
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLParagraph İki"}));
    ASSERT_TRUE(shown("Next")) << "left shown";
    // Still bound to page 2, so the same page is drawn again.
    click("Next");
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLParagraph İki"}))
        << "with the handler page 1 bound, to page 2";
}

// Each reset moves the content by -5000, and they add up because no frame runs between them: three
// in one turn make -15000. The next second of frames lets the scroll view bring it back to 0.
TEST_F(ArticleReader, EveryPageTurnPushesTheContentDownAndTheScrollViewBringsItBack) {
    launch(smallDocument);
    openArticle(0);
    scene.advance(1);
    // Asserted first, as the distance below is right only when counted from 0.
    ASSERT_EQ(contentY(), 0);

    click("Next");
    EXPECT_EQ(contentY(), -15000) << "teardown, page drawn, end of the turn";
    scene.advance(1);
    EXPECT_EQ(contentY(), 0);
}

// Covers both ways back to the list, through the main menu and straight from an article, and the
// call that must not rebuild because the screen is already shown.
TEST_F(ArticleReader, ReturningToTheScreenShowsTheListAndReshowingItRebuildsNothing) {
    launch(smallDocument);
    openArticle(0);
    // Leaves the article's seven clones alone, but binds the back button to the main menu, which
    // the next click shows.
    call(&app::ScreenControl::ShowArticles);
    EXPECT_EQ(content().size(), 7u) << "the current screen again: the page stays";

    click("BackButton");
    EXPECT_TRUE(shown("MainMenu")) << "the back button now leads to the main menu";
    call(&app::ScreenControl::ShowArticles);
    EXPECT_EQ(titleButtons().size(), 3u);
    // The three children are the title buttons themselves; had the article's clones stayed, there
    // would be ten.
    EXPECT_EQ(content().size(), 3u) << "no page clones left";
    EXPECT_FALSE(shown("TitlePanel"));

    click(*titleButtons().at(0));
    click("BackButton");
    EXPECT_EQ(titleButtons().size(), 3u) << "back from an article: the list";
    EXPECT_FALSE(shown("Back"));
    EXPECT_FALSE(shown("Next"));
}

// The scene has two article pictures, so number 7 is out of range and the second element fails.
// What was done before the failure stays and nothing after it runs, which shows the order of the
// steps within a page.
TEST_F(ArticleReader, AFailingElementStopsThePageWhereItIs) {
    launch(R"(<Articles><Article artNum="1" name="A" description="a" TitleImage="0">
        <Page pageNum="1">
          <Title>drawn</Title>
          <Image Width="120" Height="80">7</Image>
          <Paragraph>not drawn</Paragraph>
        </Page>
        <Page pageNum="2"><Paragraph>next</Paragraph></Page>
      </Article></Articles>)");
    openArticle(0);
    EXPECT_EQ(content(), (std::vector<std::string>{"artXMLTitle drawn", "artImage"}));
    // The clone was made and sized before its picture was looked up, so it stays with 120 by 80.
    EXPECT_EQ(object("Content").children()[1]->rectTransform().size, (ui::Size{120, 80}))
        << "filled in as far as it got";
    EXPECT_TRUE(shown("Next")) << "the page buttons were set before the elements";
    EXPECT_EQ(themeEvents, 0) << "no theme event after a failed page";
    // The list had settled at 0 before the click, so this is a single reset of 5000. The two that
    // follow a page drawn in full did not run.
    EXPECT_EQ(contentY(), -5000) << "only the list teardown's scroll reset ran";
}

// The second article has no description. Its button is made and given its name before that is
// noticed, so two buttons stand and the third article is never reached.
TEST_F(ArticleReader, AFailingArticleEndsTheListAndTheOpening) {
    launch(R"(<Articles>
        <Article artNum="3.0" name="A" description="a" TitleImage="0"><Page pageNum="1"/></Article>
        <Article artNum="2" name="B" TitleImage="0"><Page pageNum="1"/></Article>
        <Article artNum="3" name="C" description="c" TitleImage="0"><Page pageNum="1"/></Article>
      </Articles>)");
    call(&app::ScreenControl::ShowArticles);
    ASSERT_EQ(titleButtons().size(), 2u) << "no button after the article without description";
    EXPECT_EQ(titleButtons()[1]->findAllInChildren<ui::TextLabel>()[0]->text(), "B");
    // Nothing has settled yet at this point, so the resets are still added up: two of 5000 each.
    EXPECT_EQ(contentY(), -10000) << "the closing scroll reset did not run";

    // "3.0" matches 3 in a query, but is no integer: the opening stops before the page.
    click(*titleButtons().at(0));
    // The title panel and the name are set before the article's number is read, so they are there
    // although the opening fails.
    EXPECT_TRUE(shown("TitlePanel"));
    EXPECT_EQ(object("TitleText").text()->text(), "A");
    EXPECT_TRUE(content().empty());
    // The failed list ended ShowArticles before it showed the header's back button; its handler
    // is bound all the same.
    EXPECT_FALSE(shown("BackButton"));
    // Pressed on the button itself, because it is hidden and there is nothing for a user to click.
    scene.runEvent([&] { object("BackButton").button()->press(); });
    // Built anew, the list stops at the same article again, hence two buttons and not three.
    EXPECT_EQ(titleButtons().size(), 2u) << "the back button leads to the list";
}

// The count goes up from page 1 to the first number without elements: 1 and 2 are filled, 3 is
// empty, so it stops at 2, and the filled page 4 does not count.
TEST_F(ArticleReader, PageCountTakesThePagesTheButtonsReachAndIsClearedByAFailedOpening) {
    launch(R"(<Articles>
        <Article artNum="1" name="A" description="a" TitleImage="0">
          <Page pageNum="1"><Paragraph>bir</Paragraph></Page>
          <Page pageNum="2"><Paragraph>iki</Paragraph></Page>
          <Page pageNum="2"><Paragraph>iki, davamı</Paragraph></Page>
          <Page pageNum="3"/>
          <Page pageNum="4"><Paragraph>dörd, heç vaxt çatılmır</Paragraph></Page>
        </Article>
        <Article artNum="x" name="B" description="b" TitleImage="0"><Page pageNum="1"/></Article>
      </Articles>)");
    openArticle(0);
    EXPECT_EQ(object("PageNumber").text()->text(), "1 / 2")
        << "a shared number is one page; an empty page ends the pages reached";

    click("BackButton");
    // This article's number is "x", so its opening fails. Were the label not cleared before that,
    // it would still read "1 / 2" from the first article.
    click(*titleButtons().at(1));
    EXPECT_TRUE(shown("PageNumber"));
    EXPECT_EQ(object("PageNumber").text()->text(), "") << "an article without a number";
}

// The document breaks off inside a tag and cannot be parsed. The reader has to go on without a
// list and without a word on the error stream.
TEST_F(ArticleReader, WithoutADocumentTheScreenShowsNoListAndWritesNothing) {
    // Each capture has to be ended by GetCapturedStderr(); this one spans launch() alone.
    testing::internal::CaptureStderr();
    launch("<Articles><Article");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    call(&app::ScreenControl::ShowArticles);
    // The screen is switched before its list is built, so it shows even though the list could not
    // be made.
    EXPECT_TRUE(shown("ArticlesScreen"));
    EXPECT_TRUE(titleButtons().empty());
    EXPECT_EQ(object("Title").text()->text(), "Vitanor") << "ShowArticles ends with the list";
}

} // namespace
