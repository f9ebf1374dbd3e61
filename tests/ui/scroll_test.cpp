/*
 * Checks how a ScrollView places its content: the range it allows, the spring back from beyond an
 * edge, dragging, gliding, the wheel and the indicator's geometry. The fixture builds a fresh
 * scene for each test; a test then moves the content directly or through simulated input and reads
 * its local y, which grows as lower rows come into view. Springing and gliding need
 * `scene.advance` to pass time, while wheel and indicator results are read straight after the
 * change.
 */
#include "test_world.h"
#include "ui/input_actions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ui::test {
namespace {

// A 400 x 600 viewport onto a column of ten 100-high rows: the content is 1000 high, so its
// position may go from 0 (top shown) to 400 (bottom shown).
class Scrolling : public ::testing::Test {
protected:
    Scrolling() {
        scene.setViewportSize(Size{400, 600});
        view.setAnchoring(Anchoring{{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}},
                                    {AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}}});
        content.setAnchoring(Anchoring{{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}},
                                       {AnchorMode::Fixed, Align::Start, 0, 0, true, {}, {}}});
        content.addElement<LayoutGroup>().setChildSizing(ChildSizing::Fill, ChildSizing::Fixed);
        for (int i = 0; i < 10; ++i) {
            // The width of 0 is no more than a placeholder, since the group fills it; the ten
            // heights of 100 give the content its 1000.
            world.add("row", &content).setSize(Size{0, 100});
        }
        view.addElement<ScrollView>().setContent(content.ref());
        // Passes no time, but lets the layout settle before a test reads it.
        scene.advance(0);
    }
    float position() const { return content.rectTransform().localPosition.y; }
    void moveTo(float y) { content.setLocalPosition(Vec3{0, y, 0}); }

    // The order of these members matters: each initializer uses the ones above it, and the content
    // needs the view as its parent.
    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& view = world.add("view");
    SceneObject& content = world.add("content", &view);
};

TEST_F(Scrolling, TheRangeFollowsContentAndViewportSizes) {
    EXPECT_EQ(view.scrollView()->range(), (Rect{0, 0, 0, 400}));
}

TEST_F(Scrolling, ContentPushedBeyondAnEdgeSpringsBackWithinAFewTenthsOfASecond) {
    struct Case {
        float pushedTo;
        float restsAt;
    };
    // The last case starts within the range and must not move at all.
    for (const Case c : {Case{-5000, 0}, Case{-15000, 0}, Case{900, 400}, Case{250, 250}}) {
        SCOPED_TRACE(c.pushedTo);
        moveTo(c.pushedTo);
        scene.advance(0.1);
        if (c.pushedTo != c.restsAt) {
            EXPECT_NE(position(), c.restsAt); // still on its way
        }
        scene.advance(0.2);
        // After 0.3 s at most 5% of the excess may be left: 25 for the push to 900, whose excess
        // is 500.
        EXPECT_NEAR(position(), c.restsAt, std::abs(c.pushedTo - c.restsAt) * 0.05f);
        scene.advance(0.7);
        EXPECT_EQ(position(), c.restsAt);
        // The layout rectangle has the opposite sign: resting at 400 puts the content's top 400
        // above the view's.
        EXPECT_EQ(content.layoutRect().y, -c.restsAt);
    }
}

TEST_F(Scrolling, DraggingBeyondTheTopLagsBehindThePointerAndSpringsBack) {
    ASSERT_TRUE(beginDrag(view));
    drag(view, 0, 50);
    scene.advance(1.0 / 60);
    EXPECT_LT(position(), 0.0f);
    // Following the pointer fully would give exactly -50.
    EXPECT_GT(position(), -50.0f);
    EXPECT_TRUE(endDrag(view));
    scene.advance(0.6);
    EXPECT_EQ(position(), 0.0f);
}

TEST_F(Scrolling, DraggingWithinRangeFollowsThePointerAndGlidesAfterRelease) {
    beginDrag(view);
    for (int i = 0; i < 5; ++i) {
        drag(view, 0, -20);
        scene.advance(1.0 / 60);
    }
    // Five drags of -20 add up to 100, with no lag inside the range.
    EXPECT_EQ(position(), 100.0f);
    EXPECT_FALSE(scene.moving()) << "held content moves with the pointer only";
    endDrag(view);
    EXPECT_TRUE(scene.moving());
    scene.advance(0.2);
    EXPECT_GT(position(), 100.0f);
    scene.advance(5);
    EXPECT_LE(position(), 400.0f);
    EXPECT_FALSE(scene.moving()) << "the glide has ended";
    EXPECT_FALSE(drag(view, 0, 10)); // not held any more
}

TEST_F(Scrolling, TheWheelMovesWithinTheRangeOnly) {
    scrollWheel(view, 0, 150);
    EXPECT_EQ(position(), 150.0f);
    // 150 + 1000 would be 1150, so the position stops at 400 at once, with no spring.
    scrollWheel(view, 0, 1000);
    EXPECT_EQ(position(), 400.0f);
    scrollWheel(view, 0, -2000);
    EXPECT_EQ(position(), 0.0f);
}

TEST_F(Scrolling, ThePartInViewIsWhereTheIndicatorShowsIt) {
    using Span = ScrollView::Span;
    struct Case {
        float position;
        Span shown;
    };
    // Start and length are shares of the content's 1000. At -100 only 500 of it is in view, hence
    // 0.5 from the top.
    for (const Case c : {Case{0, {0, 0.6f}}, Case{400, {0.4f, 0.6f}}, Case{200, {0.2f, 0.6f}},
                         Case{-100, {0, 0.5f}}, Case{500, {0.5f, 0.5f}}}) {
        SCOPED_TRACE(c.position);
        moveTo(c.position);
        const std::optional<Span> shown = view.scrollView()->verticalShown();
        ASSERT_TRUE(shown.has_value());
        EXPECT_NEAR(shown->start, c.shown.start, 1e-6f);
        EXPECT_NEAR(shown->length, c.shown.length, 1e-6f);
    }
}

TEST_F(Scrolling, TheIndicatorRunsDownTheRightEdgeAndKeepsItsLeastLength) {
    struct Case {
        float position;
        float minLength;
        Rect indicator;
    };
    // A track of 594 between insets of 3; the part in view is 0.6 of the content.
    for (const Case c : {Case{0, 32, {393, 3, 4, 356.4f}}, Case{400, 32, {393, 240.6f, 4, 356.4f}},
                         Case{200, 400, {393, 100, 4, 400}}, Case{-300, 32, {393, 3, 4, 178.2f}},
                         Case{-3000, 32, {393, 3, 4, 32}}}) {
        SCOPED_TRACE(c.position);
        moveTo(c.position);
        // The bar is 4 wide and 3 from the edge, so x is 400 - 3 - 4 = 393. With a least length of
        // 400, the track has 194 to spare; position 200 is halfway through the range, so y is 3 +
        // 97 = 100.
        const std::optional<Rect> bar = view.scrollView()->verticalIndicator(4, 3, c.minLength);
        ASSERT_TRUE(bar.has_value());
        EXPECT_FLOAT_EQ(bar->x, c.indicator.x);
        EXPECT_NEAR(bar->y, c.indicator.y, 1e-3f);
        EXPECT_FLOAT_EQ(bar->width, c.indicator.width);
        EXPECT_NEAR(bar->height, c.indicator.height, 1e-3f);
    }
}

TEST_F(Scrolling, NoIndicatorWhenAllTheContentFitsOrTheViewDoesNotScrollVertically) {
    scene.setViewportSize(Size{400, 1000});
    scene.advance(0);
    EXPECT_FALSE(view.scrollView()->verticalShown().has_value());
    // Makes the content overflow again, so that only the axes can account for the missing
    // indicator.
    scene.setViewportSize(Size{400, 600});
    view.scrollView()->setAxes(false, true);
    scene.advance(0);
    EXPECT_FALSE(view.scrollView()->verticalShown().has_value());
}

} // namespace
} // namespace ui::test
