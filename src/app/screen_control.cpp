/*
 * Moves the app between its main menu and its screen panels, keeping the header's title and back
 * button in step. The table in screens() drives this: the start hides its panels, show() finds a
 * screen's row by its panel field, and type() registers a field and an operation from each row.
 * currentScreen links the calls: show() compares it with the new panel before replacing it, and
 * returnToMainMenu() hides what it refers to. isEnergyCalc must be up to date before playAnim()
 * runs, since that call clears the energy rows when it is false.
 */
#include "app/screen_control.h"

#include "calculators/body_mass_index_calculator.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace app {

namespace {

constexpr std::string_view mainTitle = "Vitanor";
constexpr std::string_view openAnimFlag = "openAnim";
constexpr std::string_view openMenuFlag = "openMenu";

void setActive(const ui::Ref& ref, bool active) {
    ui::require(ref).setActive(active);
}

// Inverts the flag instead of setting a given value, so two calls in a row leave it as it was.
void flipFlag(ui::Animator& animator, std::string_view flag) {
    const std::string name(flag);
    animator.setBool(name, !animator.getBool(name));
}

} // namespace

// The rows hold pointers to members, not objects, so one constant table serves every instance. A
// new row is hidden at start, registered and given its title from here; the array's size has to
// grow with it.
std::span<const ScreenControl::ScreenEntry> ScreenControl::screens() {
    using C = ScreenControl;
    static constexpr std::array<ScreenEntry, 6> all{{
        {"BodyCalcContainer", &C::BodyCalcContainer, "ShowBodyCalc", &C::ShowBodyCalc,
         "Kalori və bədən"},
        {"EnergyCalcContainer", &C::EnergyCalcContainer, "ShowEnergyCalc", &C::ShowEnergyCalc,
         "Gündəlik kalori"},
        {"FoodCalcContainer", &C::FoodCalcContainer, "ShowFoodCalc", &C::ShowFoodCalc,
         "Məhsul qida dəyəri"},
        {"MealCalcContainer", &C::MealCalcContainer, "ShowMealCalc", &C::ShowMealCalc,
         "Xörək qida dəyəri"},
        {"ArticlesContainer", &C::ArticlesContainer, "ShowArticles", &C::ShowArticles, "Məqalələr"},
        {"SettingsContainer", &C::SettingsContainer, "ShowSettings", &C::ShowSettings,
         "Parametrlər"},
    }};
    return all;
}

void ScreenControl::start() {
    // Stored settings that cannot be applied (a theme without a gradient picture) must not keep
    // the app from starting: the rest of the start-up still runs.
    try {
        loadSettings();
    } catch (const ui::Stop&) {
    }
    // Also clears the energy rows unless isEnergyCalc is set.
    playAnim();
    backBtn.object().setActive(false);
    screenTitle->setText(std::string(mainTitle));
    // MainMenuContainer is not in the table, so this loop does not hide the menu.
    for (const ScreenEntry& screen : screens()) {
        setActive(this->*screen.panel, false);
    }
    SideMenu.object().setActive(false);
    parseArticleDocument();
}

// `panelField` must be the field of a row in screens(), because the search result is dereferenced
// without a test for the end.
void ScreenControl::show(ui::Ref ScreenControl::*panelField) {
    const auto& all = screens();
    const ScreenEntry& screen = *std::find_if(
        all.begin(), all.end(), [&](const ScreenEntry& e) { return e.panel == panelField; });
    const ui::Ref& panel = this->*panelField;
    const bool energy = panelField == &ScreenControl::EnergyCalcContainer;
    const bool reader = panelField == &ScreenControl::ArticlesContainer;

    // Set before playAnim() below, which reads it: opening the energy screen keeps its rows, while
    // any other screen has them cleared.
    isEnergyCalc = energy;
    if (!energy) {
        hideChoiseObj();
    }
    // Showing the screen that is already current does not flip the animation: ShowFoodCalc twice
    // from the menu flips it once. An empty currentScreen counts as a change.
    if (currentScreen != panel || currentScreen.empty()) {
        playAnim();
    }
    // Only the menu is hidden here. Going straight from one screen to another leaves the earlier
    // panel active until closeCurrentActiveScreen() hides the panels tagged "screen".
    setActive(MainMenuContainer, false);
    setActive(panel, true);
    // Runs after the panel is shown, because the reader looks its objects up by tag, and before
    // currentScreen is replaced, because the test needs the previous screen. Showing the reader
    // again while it is current keeps the open article.
    if (reader && (currentScreen != panel || currentScreen.empty())) {
        openArticlesTitles();
    }
    currentScreen = panel;
    backBtn.object().setActive(true);
    bindBackButton(&ScreenControl::setBackBtnToMain);
    screenTitle->setText(std::string(screen.title));
    if (panelField == &ScreenControl::BodyCalcContainer) {
        // Started on each call, even when this screen was already current.
        startRoutine(bodyCalcDelay());
    }
}

void ScreenControl::bindBackButton(void (ScreenControl::*handler)()) {
    bindButton(*backBtn, [handler](ScreenControl& control) { (control.*handler)(); });
}

void ScreenControl::bindButton(ui::Button& button, std::function<void(ScreenControl&)> action) {
    // Without this, handlers would pile up: the back button is bound first to the menu and then to
    // the article list, and one click would run both.
    button.removeAllListeners();
    // The handler finds the controller again at each click: the button may outlive it.
    button.addListener([owner = ui::Ref(object()), action = std::move(action)] {
        // When the controller's object is gone, the click does nothing.
        if (auto* object = owner.get()) {
            action(ui::require(object->component<ScreenControl>()));
        }
    });
}

void ScreenControl::ShowBodyCalc() {
    show(&ScreenControl::BodyCalcContainer);
}
void ScreenControl::ShowEnergyCalc() {
    show(&ScreenControl::EnergyCalcContainer);
}
void ScreenControl::ShowFoodCalc() {
    show(&ScreenControl::FoodCalcContainer);
}
void ScreenControl::ShowMealCalc() {
    show(&ScreenControl::MealCalcContainer);
}
void ScreenControl::ShowArticles() {
    show(&ScreenControl::ArticlesContainer);
}
void ScreenControl::ShowSettings() {
    show(&ScreenControl::SettingsContainer);
}

// Acts as the back button's handler and does the return itself; it binds nothing. The flag is
// cleared first so that playAnim(), reached through returnToMainMenu(), does not take the energy
// screen as still shown.
void ScreenControl::setBackBtnToMain() {
    isEnergyCalc = false;
    hideChoiseObj();
    returnToMainMenu();
}

// Leaves isEnergyCalc alone, so after the energy screen playAnim() still sees true and keeps the
// rows.
void ScreenControl::backButton() {
    returnToMainMenu();
}

void ScreenControl::toMainMenu() {
    returnToMainMenu();
}

void ScreenControl::returnToMainMenu() {
    playAnim();
    // Hiding comes before showing the menu: when the menu is already current, it is switched off
    // here and on again below. An empty reference has nothing to hide.
    if (auto* current = currentScreen.get()) {
        current->setActive(false);
    }
    // With the menu as the current screen, opening the same screen again counts as a change and
    // flips the animation.
    currentScreen = MainMenuContainer;
    setActive(MainMenuContainer, true);
    backBtn.object().setActive(false);
    screenTitle->setText(std::string(mainTitle));
}

void ScreenControl::toArticlesMain() {
    playAnim();
    // This call already uses articlesContent, which openArticlesTitles() looks up only afterwards,
    // so the field must be set by now.
    removePageElements();
    openArticlesTitles();
}

void ScreenControl::setBackBtnToArticles() {
    playAnim();
    openArticlesTitles();
}

void ScreenControl::playAnim() {
    flipFlag(*animatedScrollView, openAnimFlag);
    if (!isEnergyCalc) {
        hideChoiseObj();
    }
}

void ScreenControl::openSideMenu() {
    SideMenu.object().setActive(true);
}

void ScreenControl::closeSideMenu() {
    // Changes the animation flag only; the menu's object stays active here.
    playAnim2();
}

void ScreenControl::playAnim2() {
    flipFlag(*SideMenu, openMenuFlag);
}

void ScreenControl::closeCurrentActiveScreen() {
    // Hides the current panel too if it has the tag, which is why it is switched on again last.
    // After going from food to meal, both panels go off and meal comes back.
    for (auto* panel : scene().findAllWithTag("screen")) {
        panel->setActive(false);
    }
    if (auto* current = currentScreen.get()) {
        current->setActive(true);
    }
}

ui::Routine ScreenControl::bodyCalcDelay() {
    co_await ui::wait(0.19);
    // The calculator is looked up after the wait, on this controller's own object, so no pointer
    // to it is held across the pause.
    ui::require(object().component<calculators::BodyMassIndexClcScnMngr>()).Calculate();
}

const ui::ComponentType& ScreenControl::type() {
    using C = ScreenControl;
    // Built once, at the first call, and shared from then on. artXD, lastSettingsSave,
    // storedSettings and onThemeColors are left out of it.
    static const auto table = [] {
        std::vector<ui::Field> fields{
            ui::field("backBtn", &C::backBtn).required(),
            ui::field("screenTitle", &C::screenTitle).required(),
            ui::field("MainMenuContainer", &C::MainMenuContainer).required()};
        std::vector<ui::Operation> operations;
        // Runs between the two field lists so that the panels keep their place after
        // MainMenuContainer and before currentScreen, as in the class.
        for (const ScreenEntry& screen : screens()) {
            fields.push_back(ui::field(std::string(screen.panelField), screen.panel).required());
            operations.push_back(ui::operation(std::string(screen.showOperation), screen.show));
        }
        fields.insert(
            fields.end(),
            {ui::field("currentScreen", &C::currentScreen),
             ui::field("choiseObjTemplate", &C::choiseObjTemplate).required(),
             ui::field("choiseObjTemplateContainer", &C::choiseObjTemplateContainer).required(),
             ui::field("energyRowsAdded", &C::energyRowsAdded),
             ui::field("isEnergyCalc", &C::isEnergyCalc),
             ui::field("SideMenu", &C::SideMenu).required(),
             ui::field("articlesContent", &C::articlesContent),
             ui::field("artTitlePanelText", &C::artTitlePanelText),
             ui::field("articles", &C::articles).required(),
             ui::field("ArticleTitleTemplate", &C::ArticleTitleTemplate).required(),
             ui::field("articleTitlePanel", &C::articleTitlePanel).required(),
             ui::field("articleButtonsPanel", &C::articleButtonsPanel).required(),
             ui::field("artBackBtn", &C::artBackBtn).required(),
             ui::field("artNextBtn", &C::artNextBtn).required(),
             ui::field("artPageNumberText", &C::artPageNumberText).required(),
             ui::field("SelectedTheme", &C::SelectedTheme),
             ui::field("SelectedPattern", &C::SelectedPattern),
             ui::field("isNightTheme", &C::isNightTheme),
             ui::field("DayNightToggle", &C::DayNightToggle),
             ui::field("BGGradientObj", &C::BGGradientObj).required(),
             ui::field("BGGradientWhiteObj", &C::BGGradientWhiteObj).required(),
             ui::field("BGGradientDay", &C::BGGradientDay),
             ui::field("BGGradientNight", &C::BGGradientNight),
             ui::field("animatedScrollView", &C::animatedScrollView).required(),
             ui::field("BgPattern", &C::BgPattern).required(),
             ui::field("patternSprites", &C::patternSprites),
             ui::field("settingsLoaded", &C::settingsLoaded),
             ui::field("BGColor", &C::BGColor).required(),
             ui::field("inputFieldTheme", &C::inputFieldTheme).required(),
             ui::field("inputFieldPattern", &C::inputFieldPattern).required(),
             ui::field("inputFieldNight", &C::inputFieldNight).required(),
             ui::field("settingsNotSavedNote", &C::settingsNotSavedNote)});
        operations.insert(operations.end(),
                          {ui::operation("setBackBtnToMain", &C::setBackBtnToMain),
                           ui::operation("backButton", &C::backButton),
                           ui::operation("toMainMenu", &C::toMainMenu),
                           ui::operation("toArticlesMain", &C::toArticlesMain),
                           ui::operation("setBackBtnToArticles", &C::setBackBtnToArticles),
                           ui::operation("playAnim", &C::playAnim),
                           ui::operation("openSideMenu", &C::openSideMenu),
                           ui::operation("closeSideMenu", &C::closeSideMenu),
                           ui::operation("playAnim2", &C::playAnim2),
                           ui::operation("closeCurrentActiveScreen", &C::closeCurrentActiveScreen),
                           ui::operation("loadSettings", &C::loadSettings),
                           ui::operation("changeTheme", &C::changeTheme),
                           ui::operation("changePattern", &C::changePattern),
                           ui::operation("setIsNightTheme", &C::setIsNightTheme),
                           ui::operation("saveSettings", &C::saveSettings),
                           ui::operation("inputThemeChanged", &C::inputThemeChanged),
                           ui::operation("unhideChoiseObj", &C::unhideChoiseObj),
                           ui::operation("hideChoiseObj", &C::hideChoiseObj),
                           ui::operation("openArticlesTitles", &C::openArticlesTitles),
                           ui::operation("removePageElements", &C::removePageElements)});
        return ui::ComponentType::of<C>("ScreenControl", std::move(fields), std::move(operations),
                                        {ui::routine("bodyCalcDelay", &C::bodyCalcDelay)});
    }();
    return table;
}

} // namespace app
