#pragma once

#include "articles/articles.h"
#include "calculators/choise_object.h"
#include "platform/result.h"
#include "ui/animator.h"
#include "ui/button.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/event.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/picture.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/routine.h"
#include "ui/text_label.h"

#include <array>
#include <cstdint>
#include <functional>
#include <pugixml.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace app {

// The handler type of the theme-changed event: takes nothing, returns nothing.
using OnThemeChanged = std::function<void()>;

// The main screen controller: which screen is shown, the header title and back button, the side
// menu, the opening-animation flag, the appearance settings and the article reader's state. It
// lives on the scene object tagged "SceneManager", beside the body mass index and energy
// calculators. Every scene object it names belongs to the scene.
class ScreenControl : public ui::Component {
public:
    // One screen: the field that holds its panel, the operation that shows it and the header's
    // title while it is shown.
    struct ScreenEntry {
        std::string_view panelField;
        ui::Ref ScreenControl::*panel;
        std::string_view showOperation;
        void (ScreenControl::*show)();
        std::string_view title;
    };
    // Every screen, in the order of their fields: the one list that the start-up, the show
    // operations and the type table read, and so do the tools and tests that open every screen.
    static std::span<const ScreenEntry> screens();

    ui::RefTo<ui::Button> backBtn;
    ui::RefTo<ui::TextLabel> screenTitle;
    ui::Ref MainMenuContainer;
    ui::Ref BodyCalcContainer;
    ui::Ref EnergyCalcContainer;
    ui::Ref FoodCalcContainer;
    ui::Ref MealCalcContainer;
    ui::Ref ArticlesContainer;
    ui::Ref SettingsContainer;
    // The screen panel last shown; empty until the first show or back operation.
    ui::Ref currentScreen;
    // The template of one activity row of the energy screen.
    ui::RefTo<calculators::ChoiseObject> choiseObjTemplate;
    ui::Ref choiseObjTemplateContainer;
    // The 26 activity rows of the energy screen exist.
    bool energyRowsAdded = false;
    // The energy screen is the one being shown.
    bool isEnergyCalc = false;
    ui::RefTo<ui::Animator> SideMenu;
    // The article document, parsed at start-up; empty when it did not parse.
    pugi::xml_document artXD;
    ui::Ref articlesContent;
    ui::RefTo<ui::TextLabel> artTitlePanelText;
    ui::RefTo<articles::Articles> articles;
    ui::Ref ArticleTitleTemplate;
    ui::Ref articleTitlePanel;
    ui::Ref articleButtonsPanel;
    ui::RefTo<ui::Button> artBackBtn;
    ui::RefTo<ui::Button> artNextBtn;
    // Between the page buttons: the page shown and the article's page count, "2 / 7".
    ui::RefTo<ui::TextLabel> artPageNumberText;
    std::int32_t SelectedTheme = 0;
    std::int32_t SelectedPattern = 0;
    bool isNightTheme = false;
    // May carry no toggle: the night flag then keeps its value.
    ui::Ref DayNightToggle;
    ui::RefTo<ui::Image> BGGradientObj;
    ui::RefTo<ui::Image> BGGradientWhiteObj;
    std::vector<ui::Picture> BGGradientDay;
    std::vector<ui::Picture> BGGradientNight;
    ui::RefTo<ui::Animator> animatedScrollView;
    ui::RefTo<ui::Image> BgPattern;
    std::vector<ui::Picture> patternSprites;
    bool settingsLoaded = false;
    // The outcome of the last save of the appearance settings: a failure means that the choice on
    // the screen was not kept, and says why.
    platform::Result<void> lastSettingsSave;
    // The night flag (1 or 0), theme and pattern as this controller last read them from the store
    // or stored them: a save writes only those that differ, so that a choice another instance
    // stored since is not overwritten by this one's stale copy.
    std::array<std::int32_t, 3> storedSettings{};
    ui::RefTo<ui::Image> BGColor;
    ui::RefTo<ui::InputField> inputFieldTheme;
    ui::RefTo<ui::InputField> inputFieldPattern;
    ui::RefTo<ui::InputField> inputFieldNight;
    // The settings screen's note that the last choice could not be stored; may be empty.
    ui::Ref settingsNotSavedNote;
    // Raised after every theme change; appliers subscribe at their start.
    ui::Event<> onThemeColors;

    // Start-up: restores the settings, flips the opening animation, hides the back button, every
    // screen and the side menu, titles the header "Vitanor" and parses the article document.
    void start() override;

    // Navigation.
    void ShowBodyCalc();
    void ShowEnergyCalc();
    void ShowFoodCalc();
    void ShowMealCalc();
    void ShowArticles();
    void ShowSettings();
    // Returns to the main menu and clears the energy screen's rows.
    void setBackBtnToMain();
    // Return to the main menu, leaving the energy screen as it is.
    void backButton();
    void toMainMenu();
    // Clears the open article and shows the article list.
    void toArticlesMain();
    // Shows the article list.
    void setBackBtnToArticles();
    // Flips the opening-animation flag; clears the energy rows unless the energy screen is shown.
    void playAnim();
    void openSideMenu();
    void closeSideMenu();
    // Flips the side menu's animation flag.
    void playAnim2();
    // Hides every shown screen panel but the current one.
    void closeCurrentActiveScreen();
    // Waits 0.19 seconds, then recalculates the body mass index.
    ui::Routine bodyCalcDelay();

    // Appearance settings.
    void loadSettings();
    void changeTheme(std::int32_t num);
    void changePattern(std::int32_t num);
    void setIsNightTheme();
    void saveSettings();
    void inputThemeChanged();

    // The energy screen's activity rows: built once when its opening animation ends, with their
    // saved states put back, and destroyed at once on leaving the screen unless it is being shown.
    void unhideChoiseObj();
    void hideChoiseObj();

    // The article reader. Shows the article list: one title button per article of the document.
    void openArticlesTitles();
    // Removes the clones of the page shown, then resets the scroll.
    void removePageElements();

    static const ui::ComponentType& type();

private:
    // The show operation of the screen whose panel is in field `panelField`.
    void show(ui::Ref ScreenControl::*panelField);
    // Replaces the back button's run-time click handlers by one that runs `handler`.
    void bindBackButton(void (ScreenControl::*handler)());
    void returnToMainMenu();
    // Replaces the run-time click handlers of `button` by one that runs `action` on this
    // controller, found again at each click.
    void bindButton(ui::Button& button, std::function<void(ScreenControl&)> action);
    void parseArticleDocument();

    // The article reader's steps. Each stops at its first failing step (ui::Stop), keeping what
    // it did; the clones already added stay.
    // The article view at page 1 of `article`: its name in the band, the back button to the list.
    void openArticle(pugi::xml_node article);
    // Draws page `pageNum` of article `artNum` with `catalogue`'s templates after setting the page
    // buttons and number, then applies the theme again and raises the theme event once more.
    void articlesXMLFile(const articles::Articles& catalogue, std::int32_t artNum,
                         std::int32_t pageNum);
    // Shows or hides each page button after its neighbour page.
    void pageButtonsControl(std::int32_t artNum, std::int32_t pageNum);
    // "pageNum / page count" between the page buttons.
    void showPageNumber(std::int32_t artNum, std::int32_t pageNum);
    using PageTurn = void (ScreenControl::*)(std::int32_t artNum, std::int32_t pageNum);
    // Shows `button` with a handler that turns to page `neighbour`, or hides it, as that page
    // exists and has content.
    void neighbourPageButton(const ui::RefTo<ui::Button>& button, std::int32_t artNum,
                             std::int32_t neighbour, PageTurn turn);
    // The page buttons' handlers; both turn to `pageNum` the same way.
    void artNextPage(std::int32_t artNum, std::int32_t pageNum);
    void artBackPage(std::int32_t artNum, std::int32_t pageNum);
    // Removes the page shown and draws page `pageNum`.
    void turnToPage(std::int32_t artNum, std::int32_t pageNum);
    // Draws one child element of a page: a clone of its kind's template, filled in.
    void drawPageElement(const articles::Articles& catalogue, pugi::xml_node element);
    // Removes the title buttons, then resets the scroll.
    void removeArticleTitleButtons();
    // Lays the content out now and pushes it far below its resting place, so that the scroll
    // view springs back to its top.
    void moveArticlesContent();
    // A clone of `original` as the last child of articlesContent.
    ui::SceneObject& cloneIntoContent(const ui::Ref& original);
};

} // namespace app
