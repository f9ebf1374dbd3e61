// The colour applier on its own: a controller on an object tagged "SceneManager" whose night flag
// and theme number a test sets, and appliers built in code around the elements they colour.
#include "app/screen_control.h"
#include "app/theme_interface.h"
#include "test_world.h"
#include "ui/image.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a small scene with one controller and its appliers, raises the controller's colour event
// and reads the colours back from the elements. The tests run in one order: make the elements and
// the applier, call start() so that the applier subscribes, then raise() with a theme and a mode.
// An applier that has not started is not on the event, and its elements keep the scene colour.
// Images take the theme's red, green and blue with the applier's alpha for the mode, while texts
// take one fixed colour per mode.
constexpr ui::Color sceneColour{1, 2, 3, 4};
// Both text colours have alpha 255, so neither the theme number nor an applier's dayAlpha and
// nightAlpha may reach a text.
constexpr ui::Color dayText{50, 50, 50, 255};
constexpr ui::Color nightText{255, 255, 255, 255};

// googletest builds a new fixture for each test, so the scene, the controller and its handlers
// start afresh and no subscription carries over.
class Appliers : public ::testing::Test {
protected:
    Appliers() {
        auto& manager = m_scene.createObject("SceneManager", m_scene.root());
        manager.setTag("SceneManager");
        // The appliers are never handed this pointer; they have to get at the controller
        // themselves when they start.
        m_controller = &manager.addComponent<app::ScreenControl>();
    }

    // An object with an image and a label, both in the scene colour.
    ui::SceneObject& element(const std::string& name, ui::SceneObject* parent = nullptr) {
        auto& object = m_scene.createObject(name, parent != nullptr ? *parent : m_scene.root());
        // The scene colour equals no colour that an event is expected to give, so reading it back
        // shows that the element was not touched.
        object.addElement<ui::Image>().setColor(sceneColour);
        object.addElement<ui::TextLabel>().setColor(sceneColour);
        return object;
    }
    // Rich text is a separate element, read through richText() and listed in textTMPToApply, so
    // element() with its plain label cannot replace this.
    ui::SceneObject& richElement(const std::string& name) {
        auto& object = m_scene.createObject(name, m_scene.root());
        object.addElement<ui::RichTextLabel>().setColor(sceneColour);
        return object;
    }
    // An applier on `object` that colours its image and label, with alphas 200 by day and 100
    // at night.
    app::ThemeInterface& applierOn(ui::SceneObject& object) {
        // Tests may overwrite these fields before they raise the event. The two alphas differ so
        // that a colour also shows which mode was applied.
        auto& applier = object.addComponent<app::ThemeInterface>();
        applier.imagesToApply = {object.ref()};
        applier.textToApply = {object.ref()};
        applier.dayAlpha = 200;
        applier.nightAlpha = 100;
        return applier;
    }
    // Starts what is shown (the controller, whose own start stops at its first missing object,
    // and the appliers), then frames once.
    void start() { m_scene.advance(0); }
    // Both fields are set first because the event carries no arguments and the handlers take theme
    // and mode from the controller. Colours are checked right after this call without another
    // frame, so the handlers must be done when it returns.
    void raise(std::int32_t theme, bool night) {
        m_controller->SelectedTheme = theme;
        m_controller->isNightTheme = night;
        m_scene.runEvent([&] { m_controller->onThemeColors.raise(); });
    }
    static ui::Color imageColour(const ui::SceneObject& object) { return object.image()->color(); }
    static ui::Color textColour(const ui::SceneObject& object) { return object.text()->color(); }

    ui::test::TestWorld m_world;
    // A reference into m_world, so m_world has to stay declared above it.
    ui::Scene& m_scene = m_world.scene;
    // Not owned: the component belongs to the manager object in the scene.
    app::ScreenControl* m_controller = nullptr;
};

// One applier goes through all the cases, so each event must overwrite what the last one left. The
// expected night shades are a fifth of the day shades with the fraction dropped: theme 0 has 41,
// 197, 100 by day and 8, 39, 20 by night, which the out-of-range 42 must give too.
TEST_F(Appliers, ColourImagesInTheThemeAndTextsInTheModeColour) {
    struct Case {
        std::int32_t theme;
        bool night;
        ui::Color image;
    };
    // Numbers outside 0..7 take theme 0's colours.
    const Case cases[] = {
        {0, false, {41, 197, 100, 200}},  {3, false, {156, 39, 176, 200}},
        {5, true, {51, 38, 1, 100}},      {7, true, {9, 12, 31, 100}},
        {8, false, {41, 197, 100, 200}},  {42, true, {8, 39, 20, 100}},
        {-1, false, {41, 197, 100, 200}},
    };
    auto& card = element("Card");
    auto& applier = applierOn(card);
    auto& rich = richElement("Rich");
    applier.textTMPToApply = {rich.ref()};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE("theme " + std::to_string(c.theme) + (c.night ? " night" : " day"));
        raise(c.theme, c.night);
        EXPECT_EQ(imageColour(card), c.image);
        EXPECT_EQ(textColour(card), c.night ? nightText : dayText);
        EXPECT_EQ(rich.richText()->color(), c.night ? nightText : dayText);
        // The number is kept as given: 42 and -1 are expected here unchanged, although theme 0's
        // colours were used.
        EXPECT_EQ(applier.selectedTheme, c.theme);
        EXPECT_EQ(applier.nightTheme, c.night);
    }
}

// Only the flag of the mode being shown counts. With just the day flag set, day gives 10, 20, 30
// and night falls back to theme 3's 31, 7, 35.
TEST_F(Appliers, TheUniqueImageTakesItsOwnColourOnlyInTheModeThatHasOne) {
    struct Case {
        bool ownByDay;
        bool ownByNight;
        bool night;
        ui::Color expected;
    };
    // Own colours keep only their red, green and blue; the alpha is the mode's.
    const Case cases[] = {
        {true, false, false, {10, 20, 30, 200}}, {true, false, true, {31, 7, 35, 100}},
        {false, true, true, {70, 80, 90, 100}},  {false, true, false, {156, 39, 176, 200}},
        {false, false, true, {31, 7, 35, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.night ? "night" : "day") + ", own colour by day " +
                     (c.ownByDay ? "yes" : "no") + ", by night " + (c.ownByNight ? "yes" : "no"));
        auto& holder = element("Holder");
        auto& applier = applierOn(holder);
        // Leaves the unique image as the only image this applier may colour.
        applier.imagesToApply.clear();
        auto& unique = element("Unique");
        applier.hasUniqueImage = true;
        applier.hasDayUniqueColor = c.ownByDay;
        applier.hasNightUniqueColor = c.ownByNight;
        applier.uniqueImage = unique.ref();
        applier.uniqueColorDay = {10, 20, 30, 1};
        applier.uniqueColorNight = {70, 80, 90, 1};
        // Called in every pass, since each pass makes a new applier that is not subscribed yet.
        start();
        raise(3, c.night);
        EXPECT_EQ(imageColour(unique), c.expected);
        // Both objects go before the next pass, so that a single applier answers each event.
        m_scene.runEvent([&] {
            m_scene.destroy(holder);
            m_scene.destroy(unique);
        });
    }
}

TEST_F(Appliers, WithoutAUniqueImageTheOtherElementsAreStillColoured) {
    auto& card = element("Card");
    auto& applier = applierOn(card);
    // The flag promises a unique image but uniqueImage stays empty; that must not keep the applier
    // from colouring its list.
    applier.hasUniqueImage = true;
    start();
    raise(3, false);
    EXPECT_EQ(imageColour(card), (ui::Color{156, 39, 176, 200}));
}

TEST_F(Appliers, ChangeableImagesTakeTheModesPictureAndDrawingModeEvenWhenSwitchedOff) {
    auto& holder = m_scene.createObject("Holder", m_scene.root());
    auto& applier = holder.addComponent<app::ThemeInterface>();
    auto& sun = element("Sun");
    // Pictures change on a disabled image too, unlike colours, which are applied only to elements
    // that are on.
    sun.image()->setEnabled(false);
    applier.changeableImage = {sun.ref()};
    applier.dayImage = ui::Picture{"mode_day"};
    applier.dayImageType = ui::DrawMode::Stretched;
    applier.nightImage = ui::Picture{"mode_night"};
    applier.nightImageType = ui::DrawMode::Tiled;
    start();
    raise(0, true);
    EXPECT_EQ(sun.image()->picture().name, "mode_night");
    EXPECT_EQ(sun.image()->drawMode(), ui::DrawMode::Tiled);
    // Sun is listed in changeableImage but not in imagesToApply, so its colour must stay.
    EXPECT_EQ(imageColour(sun), sceneColour);
    raise(0, false);
    EXPECT_EQ(sun.image()->picture().name, "mode_day");
    EXPECT_EQ(sun.image()->drawMode(), ui::DrawMode::Stretched);
}

TEST_F(Appliers, AnElementSwitchedOffKeepsItsColourUntilALaterEventFindsItOn) {
    // Its own flag counts, not its panel's: an element in a hidden panel is recoloured.
    auto& panel = m_scene.createObject("Panel", m_scene.root());
    auto& card = element("Card", &panel);
    // The applier sits outside the panel, so hiding the panel does not hide the applier. Holder
    // has no image or label, hence the new lists below.
    auto& applier = applierOn(m_scene.createObject("Holder", m_scene.root()));
    applier.imagesToApply = {card.ref()};
    applier.textToApply = {card.ref()};
    auto& rich = richElement("Rich");
    applier.textTMPToApply = {rich.ref()};
    start();
    // The panel is never shown again, so the second event colours the card while its panel is
    // still hidden.
    panel.setActive(false);
    card.image()->setEnabled(false);
    card.text()->setEnabled(false);
    rich.richText()->setEnabled(false);
    raise(3, false);
    EXPECT_EQ(imageColour(card), sceneColour);
    EXPECT_EQ(textColour(card), sceneColour);
    EXPECT_EQ(rich.richText()->color(), sceneColour);

    card.image()->setEnabled(true);
    card.text()->setEnabled(true);
    rich.richText()->setEnabled(true);
    raise(3, true);
    EXPECT_EQ(imageColour(card), (ui::Color{31, 7, 35, 100}));
    EXPECT_EQ(textColour(card), nightText);
    EXPECT_EQ(rich.richText()->color(), nightText);
}

TEST_F(Appliers, EmptyAndDestroyedTextEntriesAreSkipped) {
    auto& gone = element("Gone");
    auto& kept = element("Kept");
    auto& applier = applierOn(m_scene.createObject("Holder", m_scene.root()));
    // Holder has no image, so the reference applierOn() put in this list is taken out.
    applier.imagesToApply.clear();
    // The unusable entries stand before the good one, so Kept turning white proves that the
    // applier goes on past them.
    applier.textToApply = {ui::Ref(), gone.ref(), kept.ref()};
    start();
    // Destroyed after the start, so the list holds a reference that was good and now leads to
    // nothing.
    m_scene.runEvent([&] { m_scene.destroy(gone); });
    raise(0, true);
    EXPECT_EQ(textColour(kept), nightText);
}

TEST_F(Appliers, SubscribeAtTheirStartAndColourNothingBeforeTheEvent) {
    auto& panel = m_scene.createObject("Panel", m_scene.root());
    panel.setActive(false);
    auto& card = element("Card", &panel);
    applierOn(card);
    start();
    // The applier is in a hidden panel, so the start() above did not reach it.
    EXPECT_EQ(m_controller->onThemeColors.handlerCount(), 0u);

    // Shown later: it starts then, keeps its scene colours, and takes the next event's.
    panel.setActive(true);
    start();
    EXPECT_EQ(m_controller->onThemeColors.handlerCount(), 1u);
    EXPECT_EQ(imageColour(card), sceneColour);
    raise(5, false);
    EXPECT_EQ(imageColour(card), (ui::Color{255, 193, 7, 200}));
}

TEST_F(Appliers, TheEventForgetsAnApplierWhoseCloneIsDestroyed) {
    auto& row = element("Row", &m_scene.templates());
    // The applier refers to the row itself, and cloning has to redirect that to the clone: both
    // clones are coloured below while the row keeps the scene colour.
    applierOn(row);
    auto& first = m_scene.instantiate(row, m_scene.root());
    auto& second = m_scene.instantiate(row, m_scene.root());
    start();
    raise(3, false);
    EXPECT_EQ(imageColour(first), (ui::Color{156, 39, 176, 200}));
    EXPECT_EQ(imageColour(second), (ui::Color{156, 39, 176, 200}));

    m_scene.runEvent([&] { m_scene.destroy(first); });
    raise(7, true);
    // Read after one more event, not straight after the destroy; the handler left is the second
    // clone's. The template row never subscribed.
    EXPECT_EQ(m_controller->onThemeColors.handlerCount(), 1u);
    EXPECT_EQ(imageColour(second), (ui::Color{9, 12, 31, 100}));
    EXPECT_EQ(imageColour(row), sceneColour);
}

} // namespace
