/*
 * Moves the focus and the scroll offset by arrows, Tab, page keys and the focus follower on a page
 * taller than its screen. The fixture builds one layout and runs a frame, so each test starts with
 * its rectangles in place. A test puts the focus somewhere, calls a key or follower function and
 * compares the focused object or the content's offset. Before an offset is read, a frame is
 * advanced.
 */
#include "test_world.h"
#include "ui/input_actions.h"
#include "ui/keyboard_focus.h"
#include "ui/keyboard_moves.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// A 400 x 600 screen that scrolls a column: a card of two rows of three swatches (100 high each),
// then eight rows of 100 with a button each; the content is 1000 high.
class KeyboardMoves : public ::testing::Test {
protected:
    KeyboardMoves() {
        scene.setViewportSize(Size{400, 600});
        const AxisAnchoring stretch{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}};
        view.setAnchoring(Anchoring{stretch, stretch});
        // The flag on the vertical axis makes the content as high as its rows: 200 for the card
        // and 8 times 100 make 1000, which leaves 400 to scroll in a view of 600.
        content.setAnchoring(
            Anchoring{stretch, {AnchorMode::Fixed, Align::Start, 0, 0, true, {}, {}}});
        content.addElement<LayoutGroup>().setChildSizing(ChildSizing::Fill, ChildSizing::Fixed);
        card.setSize(Size{0, 200});
        card.addElement<LayoutGroup>().setChildSizing(ChildSizing::Fill, ChildSizing::Fixed);
        for (int r = 0; r < 2; ++r) {
            auto& line = world.add("line", &card);
            line.setSize(Size{0, 100});
            auto& layout = line.addElement<LayoutGroup>();
            layout.setDirection(Direction::Horizontal);
            layout.setChildSizing(ChildSizing::Fill, ChildSizing::Fill);
            for (int c = 0; c < 3; ++c) {
                // Numbers run on from line to line, so the swatch below swatch1 is swatch4.
                auto& swatch = world.add("swatch" + std::to_string(r * 3 + c), &line);
                swatch.addElement<Button>();
            }
        }
        for (int i = 0; i < 8; ++i) {
            auto& row = world.add("row" + std::to_string(i), &content);
            row.setSize(Size{0, 100});
            world.add("button" + std::to_string(i), &row).setSize(Size{100, 100});
            row.child(0)->addElement<Button>();
        }
        view.addElement<ScrollView>().setContent(content.ref());
        scene.advance(0);
    }

    SceneObject& named(const std::string& name) { return *scene.root().findDescendant(name); }
    // Local y runs upwards, so content pushed up by 300 reads as scrolled down by 300.
    float scrolled() const { return content.rectTransform().localPosition.y; }

    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& view = world.add("view");
    SceneObject& content = world.add("content", &view);
    SceneObject& card = world.add("card", &content);
};

TEST_F(KeyboardMoves, ArrowsGoBetweenSwatchesOfTheRowsOfACard) {
    struct Case {
        const char* from;
        Arrow arrow;
        const char* to; // nullptr: the arrow scrolls instead
    };
    // With swatch3 refusing, the second line offers two swatches against three above. Down from
    // swatch1 must still reach swatch4, the one beneath it; counting among the accepting ones
    // would give swatch5.
    named("swatch3").button()->setInteractable(false);
    for (const Case& c :
         {Case{"swatch0", Arrow::Right, "swatch1"}, Case{"swatch2", Arrow::Left, "swatch1"},
          Case{"swatch1", Arrow::Down, "swatch4"}, Case{"swatch2", Arrow::Down, "swatch5"},
          Case{"swatch5", Arrow::Up, "swatch2"}, Case{"swatch2", Arrow::Right, nullptr},
          Case{"swatch0", Arrow::Up, nullptr}}) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(int(c.arrow)));
        focus(named(c.from));
        SceneObject* target = arrowTarget(scene, c.arrow);
        EXPECT_EQ(target != nullptr ? target->name() : "(none)", c.to != nullptr ? c.to : "(none)");
    }
}

TEST_F(KeyboardMoves, TabToAControlBelowTheScreenScrollsItJustIntoView) {
    // Below the 200 of the card, button2 lies at 400..500 and button6 at 800..900. Showing the
    // latter's bottom in a view of 600 takes an offset of 300.
    focus(named("button2"));
    stepFocus(scene, FocusStep::Next);
    scene.advance(0);
    ASSERT_EQ(scene.focused(), &named("button3"));
    EXPECT_EQ(scrolled(), 0) << "button3 already shows (500..600 of the screen's 600)";
    for (int i = 0; i < 3; ++i) {
        stepFocus(scene, FocusStep::Next);
        scene.advance(0);
    }
    ASSERT_EQ(scene.focused(), &named("button6"));
    EXPECT_EQ(scrolled(), 300) << "its bottom (900) at the screen's bottom";
    stepFocus(scene, FocusStep::Previous);
    focus(named("swatch0"));
    // Showing button7, which ends at 1000, takes an offset of 400, and showing swatch0 takes 0, so
    // the way round crosses the whole scroll range.
    stepFocus(scene, FocusStep::Previous); // round to the last
    stepFocus(scene, FocusStep::Next);     // and to the first again, back at the top
    scene.advance(0);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(KeyboardMoves, PageKeysScrollByAViewLessALineAndHomeAndEndGoToTheEnds) {
    struct Case {
        ScrollKey key;
        float to;
    };
    // Each case starts where the one before it stopped. From 48 a page of 600 - 48 = 552 would
    // reach 600, but the offset ends at 1000 - 600 = 400; LineUp then gives 352. PageUp after Home
    // has nowhere to go and still has to return true.
    for (const Case& c : {Case{ScrollKey::LineDown, 48}, Case{ScrollKey::PageDown, 48 + 552},
                          Case{ScrollKey::LineUp, 400 - 48}, Case{ScrollKey::Home, 0},
                          Case{ScrollKey::PageUp, 0}, Case{ScrollKey::End, 400}}) {
        SCOPED_TRACE(int(c.key));
        EXPECT_TRUE(scrollByKey(scene, c.key));
        scene.advance(0);
        EXPECT_EQ(scrolled(), std::min(c.to, 400.0f));
    }
}

TEST_F(KeyboardMoves, AFocusedButtonThatStopsAcceptingHandsTheFocusOn) {
    FocusScopeFollower follower;
    focus(named("button3"));
    named("button3").button()->setInteractable(false);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &named("button4")) << "to the next control";
    // No control follows button7, and the focus must go to its neighbour before it, not round to
    // swatch0 as Tab would.
    focus(named("button7"));
    named("button7").button()->setInteractable(false);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &named("button6")) << "the last one hands it back";
}

TEST_F(KeyboardMoves, AfterGoingBackTheFocusReturnsToWhatOpenedTheScreen) {
    FocusScopeFollower follower;
    auto& back = world.add("back");
    back.addElement<Button>();
    back.setActive(false);
    // A control of a hidden screen that had the focus is no place to give it back to.
    auto& elsewhere = world.add("elsewhere");
    elsewhere.addElement<Button>();
    focus(elsewhere);
    elsewhere.setActive(false);
    follower.follow(scene);
    // No follow runs between this focus and the event that hides the view, so the follower gets no
    // call while button1 is both focused and shown.
    focus(named("button1"));
    // The tile opens its screen: the menu hides, the back button shows and takes the focus.
    scene.runEvent([&] {
        view.setActive(false);
        back.setActive(true);
    });
    follower.follow(scene);
    focus(back);
    follower.follow(scene);
    scene.runEvent([&] {
        back.setActive(false);
        view.setActive(true);
    });
    // The focused back button is hidden by now, and the focus has to return to button1, not to the
    // first control of the view.
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &named("button1"));
}

} // namespace
} // namespace ui::test
