#pragma once

#include "articles/articles.h"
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

#include <cstdint>
#include <functional>
#include <pugixml.hpp>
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
    ui::Ref choiseObjTemplate;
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
    ui::RefTo<ui::Image> BGColor;
    ui::RefTo<ui::InputField> inputFieldTheme;
    ui::RefTo<ui::InputField> inputFieldPattern;
    ui::RefTo<ui::InputField> inputFieldNight;
    // Raised after every theme change; appliers subscribe at their start.
    ui::Event<> onThemeColors;

    // Start-up: restores the settings, flips the opening animation, hides the back button, the
    // six screens and the side menu, titles the header "Vitanor" and parses the article document.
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

    // The energy screen's activity rows.
    void unhideChoiseObj();
    void hideChoiseObj();

    // The article reader.
    void openArticlesTitles();
    void removePageElements();

    static const ui::ComponentType& type();

private:
    enum class Screen { Body, Energy, Food, Meal, Articles, Settings };
    void show(Screen screen);
    // Replaces the back button's run-time click handlers by one that runs `handler`.
    void bindBackButton(void (ScreenControl::*handler)());
    void returnToMainMenu();
    void parseArticleDocument();
};

} // namespace app
