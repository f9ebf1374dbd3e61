/*
 * Lays out small trees in a 400 x 800 viewport and compares the rectangles with sums worked out by
 * hand. A test sets anchoring, sizes and group options, and a call of scene.advance(0) turns them
 * into rectangles; inside an event, layoutNow does so at once for one container. Rectangles are
 * relative to the parent with y running down, which is why a row can move without changing what
 * lies inside it. The last two tests depend on that: they add rows on top of a list and check that
 * the shortcut for moved rows agrees with a full arrangement.
 */
#include "test_world.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ui::test {
namespace {

class Layout : public ::testing::Test {
protected:
    Layout() {
        world.scene.setViewportSize(Size{400, 800});
        panel.setAnchoring(stretchBoth());
    }
    static Anchoring stretchBoth() {
        return Anchoring{{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}},
                         {AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}}};
    }
    // A vertical group filling its width, its height following its rows.
    void makeList(SceneObject& list) {
        list.setAnchoring(Anchoring{{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}},
                                    {AnchorMode::Fixed, Align::Start, 0, 0, true, {}, {}}});
        auto& group = list.addElement<LayoutGroup>();
        // The first two numbers are the left and right padding, the last two the top and bottom.
        // In the 400 wide panel a row is 380 wide, and a list without rows is 5 + 5 = 10 high.
        group.setPadding(Padding{10, 10, 5, 5});
        group.setSpacing(4);
        group.setChildSizing(ChildSizing::Fill, ChildSizing::Fixed);
    }

    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& panel = world.add("panel");
};

TEST_F(Layout, AnchoringPlacesAnObjectInItsParent) {
    struct Case {
        const char* name;
        AxisAnchoring horizontal;
        AxisAnchoring vertical;
        // Added after anchoring and with y upwards, so a y of 5000 gives a rectangle at -5000.
        Vec3 localPosition;
        Rect expected;
    };
    // Margins come off the parent's size: 400 - 20 - 30 = 350 wide, or 400 - 100 - 16 = 284 from
    // the left for a box held at the end. A share of 0.25 puts the box's middle at 100, so its
    // left edge is at 50, and End and the margin of 16 have no say. In the last case the margins
    // leave 300, the width stops at 200 and the spare 100 is halved: 20 + 50 = 70. Its vertical
    // limit of 1000 is never reached.
    const Case cases[] = {
        {"stretched with margins",
         {AnchorMode::Stretch, Align::Start, 20, 30, false, {}, {}},
         {AnchorMode::Stretch, Align::Start, 100, 50, false, {}, {}},
         {},
         {20, 100, 350, 650}},
        {"fixed at the start", {}, {}, {}, {0, 0, 100, 40}},
        {"fixed in the middle",
         {AnchorMode::Fixed, Align::Center, 0, 0, false, {}, {}},
         {AnchorMode::Fixed, Align::Center, 0, 0, false, {}, {}},
         {},
         {150, 380, 100, 40}},
        {"fixed at the end with margins",
         {AnchorMode::Fixed, Align::End, 0, 16, false, {}, {}},
         {AnchorMode::Fixed, Align::End, 0, 8, false, {}, {}},
         {},
         {284, 752, 100, 40}},
        {"local position moves it, y upwards", {}, {}, {5, 5000, 0}, {5, -5000, 100, 40}},
        {"its middle at a share of the parent",
         {AnchorMode::Fixed, Align::End, 0, 16, false, 0.25f, {}},
         {},
         {},
         {50, 0, 100, 40}},
        {"stretched up to a largest width, in the middle between its margins",
         {AnchorMode::Stretch, Align::Start, 20, 80, false, {}, 200.0f},
         {AnchorMode::Stretch, Align::Start, 0, 0, false, {}, 1000.0f},
         {},
         {70, 0, 200, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = world.add("box", &panel);
        box.setSize(Size{100, 40});
        box.setAnchoring(Anchoring{c.horizontal, c.vertical});
        box.setLocalPosition(c.localPosition);
        scene.advance(0);
        EXPECT_EQ(box.layoutRect(), c.expected);
        scene.destroy(box);
    }
}

TEST_F(Layout, AVerticalGroupStacksShownRowsAndSizesItselfToThem) {
    auto& list = world.add("list", &panel);
    makeList(list);
    std::vector<SceneObject*> rows;
    for (float height : {30.0f, 50.0f, 20.0f}) {
        auto& row = world.add("row", &list);
        // Fill replaces the width of 10 by the list's 380; the height is kept, as that axis is
        // Fixed.
        row.setSize(Size{10, height});
        rows.push_back(&row);
    }
    rows[1]->setActive(false);
    scene.advance(0);

    // The third row starts at 5 + 30 + 4 = 39, so the hidden one takes neither its height nor a
    // spacing.
    EXPECT_EQ(rows[0]->layoutRect(), (Rect{10, 5, 380, 30}));
    EXPECT_EQ(rows[2]->layoutRect(), (Rect{10, 39, 380, 20})); // the hidden row takes no place
    EXPECT_EQ(list.layoutRect().height, 5 + 30 + 4 + 20 + 5);

    rows[1]->setActive(true); // at the next frame the list makes room
    scene.advance(0);
    EXPECT_EQ(rows[2]->layoutRect().y, 5 + 30 + 4 + 50 + 4);
    EXPECT_EQ(list.layoutRect().height, 5 + 30 + 4 + 50 + 4 + 20 + 5);
}

TEST_F(Layout, WrappedTextGivesFittingRowsTheirHeight) {
    auto& list = world.add("list", &panel);
    makeList(list);
    // Fit takes a row's height from its content; under makeList's Fixed the paragraph would keep
    // its own size whatever its text.
    list.layoutGroup()->setChildSizing(ChildSizing::Fill, ChildSizing::Fit);
    auto& paragraph = world.add("paragraph", &list);
    auto& label = paragraph.addElement<TextLabel>();
    label.setFontSize(20); // 10 wide, 24 high per character: 38 characters fit in 380
    label.setText(std::string(50, 'a'));
    scene.advance(0);
    // 50 characters at 38 to a line make two lines of 24. Unwrapped, the same text is one line of
    // 24, though it is 500 wide.
    EXPECT_EQ(paragraph.layoutRect().height, 48);

    label.setWraps(false);
    scene.advance(0);
    EXPECT_EQ(paragraph.layoutRect().height, 24);
    EXPECT_EQ(list.layoutRect().height, 5 + 24 + 5);
}

TEST_F(Layout, AHorizontalGroupSharesItsWidthAndAlignsAcross) {
    auto& bar = world.add("bar", &panel);
    bar.setSize(Size{400, 60});
    auto& group = bar.addElement<LayoutGroup>();
    group.setDirection(Direction::Horizontal);
    group.setSpacing(10);
    group.setChildSizing(ChildSizing::Fill, ChildSizing::Fixed);
    group.setChildAlignment(Align::Start, Align::Center);
    auto& back = world.add("back", &bar);
    auto& next = world.add("next", &bar);
    // The widths of 0 do not count, as Fill shares out the bar's width; the heights do, as that
    // axis is Fixed.
    back.setSize(Size{0, 20});
    next.setSize(Size{0, 60});
    scene.advance(0);
    // One gap of 10 leaves 390, so each child gets 195 and the second starts at 205. Across the
    // bar, the lower child is centred at (60 - 20) / 2 = 20.
    EXPECT_EQ(back.layoutRect(), (Rect{0, 20, 195, 20}));
    EXPECT_EQ(next.layoutRect(), (Rect{205, 0, 195, 60}));
}

TEST_F(Layout, AnchoredSizingFillsOnlyTheChildrenThatStretch) {
    // A column of a header band, a text that fills the width, a picture that keeps its own size
    // and a body that takes the height the others leave.
    auto& column = world.add("column", &panel);
    column.setAnchoring(stretchBoth());
    auto& group = column.addElement<LayoutGroup>();
    group.setPadding(Padding{10, 10, 0, 0});
    group.setSpacing(10);
    // Anchored leaves the choice to each child, axis by axis: Stretch fills, Fixed keeps the
    // child's own size. The band therefore stretches in width only.
    group.setChildSizing(ChildSizing::Anchored, ChildSizing::Anchored);
    group.setChildAlignment(Align::Center, Align::Start);
    const AxisAnchoring stretch{AnchorMode::Stretch, Align::Start, 0, 0, false, {}, {}};
    auto& band = world.add("band", &column);
    band.setSize(Size{0, 50});
    band.setAnchoring(Anchoring{stretch, {}});
    auto& picture = world.add("picture", &column);
    picture.setSize(Size{160, 120});
    auto& body = world.add("body", &column);
    body.setSize(Size{10, 10});
    body.setAnchoring(Anchoring{stretch, stretch});
    scene.advance(0);

    // The picture is centred at (400 - 160) / 2 = 120 and starts one gap below the band, at 50 +
    // 10. The body starts at 60 + 120 + 10 = 190 and takes what is left of 800. With the band
    // hidden, its gap goes too, and the body starts at 120 + 10.
    EXPECT_EQ(band.layoutRect(), (Rect{10, 0, 380, 50}));
    EXPECT_EQ(picture.layoutRect(), (Rect{120, 60, 160, 120}));
    EXPECT_EQ(body.layoutRect(), (Rect{10, 190, 380, 800 - 190}));

    band.setActive(false); // the body takes the freed height
    scene.advance(0);
    EXPECT_EQ(body.layoutRect(), (Rect{10, 130, 380, 800 - 130}));
}

TEST_F(Layout, LayoutNowUpdatesAContainerWithinTheEvent) {
    auto& content = world.add("content", &panel);
    makeList(content);
    scene.advance(0);
    scene.runEvent([&] {
        for (int i = 0; i < 3; ++i) {
            world.add("row", &content).setSize(Size{0, 100});
        }
        // Adding rows does not lay out the list by itself: until layoutNow or the next frame it
        // keeps the 10 of its padding.
        EXPECT_EQ(content.layoutRect().height, 10);
        scene.layoutNow(content);
        // Three rows have two gaps of 4 between them, and the third starts below two rows and two
        // gaps, 2 * 104 = 208.
        EXPECT_EQ(content.layoutRect().height, 5 + 300 + 8 + 5);
        EXPECT_EQ(content.child(2)->layoutRect().y, 5 + 208);
    });
}

TEST_F(Layout, NestedFittingGroupsGrowWithADeepChange) {
    auto& outer = world.add("outer", &panel);
    makeList(outer);
    auto& inner = world.add("inner", &outer);
    makeList(inner);
    // The outer group must fit its rows, because the inner list's height comes from its own rows
    // and not from a set size.
    outer.layoutGroup()->setChildSizing(ChildSizing::Fill, ChildSizing::Fit);
    auto& leaf = world.add("leaf", &inner);
    leaf.setSize(Size{0, 10});
    scene.advance(0);
    EXPECT_EQ(outer.layoutRect().height, 5 + (5 + 10 + 5) + 5);

    // Only the leaf is touched, so the change has to climb through both groups: 120 for the inner
    // list, 130 for the outer.
    leaf.setSize(Size{0, 110});
    scene.advance(0);
    EXPECT_EQ(inner.layoutRect().height, 5 + 110 + 5);
    EXPECT_EQ(outer.layoutRect().height, 5 + 120 + 5);
}

// Rows pushed down a list by a new first row keep what lies inside them; a change under a row,
// made at the same time or while the list was hidden, is still laid out.
TEST_F(Layout, RowsThatOnlyMoveKeepTheirInsidesAndChangesUnderThemStillShow) {
    auto& list = world.add("list", &panel);
    makeList(list);
    // In a row of 380 x 20 this puts a mark of 30 x 10 at x = 380 - 6 - 30 = 344 and y = (20 - 10)
    // / 2 = 5.
    const Anchoring atEnd{{AnchorMode::Fixed, Align::End, 0, 6, false, {}, {}},
                          {AnchorMode::Fixed, Align::Center, 0, 0, false, {}, {}}};
    // Runs a frame for each row, so that the next call finds the earlier rows laid out and has
    // only to move them.
    const auto addRow = [&] {
        auto& row = scene.createObject("row", list, Placement::First);
        row.setSize(Size{0, 20});
        auto& mark = world.add("mark", &row);
        mark.setSize(Size{30, 10});
        mark.setAnchoring(atEnd);
        scene.advance(0);
        return &mark;
    };
    SceneObject* oldest = addRow();
    SceneObject* middle = addRow();
    middle->setSize(Size{40, 10}); // changed in the same frame as the next row comes
    addRow();
    // Two later rows of 20 with a gap of 4 each push the oldest down by 48, while its mark keeps
    // the same rectangle within it.
    EXPECT_EQ(oldest->parent()->layoutRect(), (Rect{10, 5 + 48, 380, 20}));
    EXPECT_EQ(oldest->layoutRect(), (Rect{380 - 6 - 30, 5, 30, 10}));
    EXPECT_EQ(middle->layoutRect(), (Rect{380 - 6 - 40, 5, 40, 10}));

    panel.setActive(false);
    // Changed while hidden, with a frame passing before the panel shows again: the mark must still
    // come out at the start of its row, with its size kept.
    oldest->setAnchoring(Anchoring{});
    scene.advance(0);
    panel.setActive(true);
    addRow();
    EXPECT_EQ(oldest->parent()->layoutRect().y, 5 + 72);
    EXPECT_EQ(oldest->layoutRect(), (Rect{0, 0, 30, 10}));
}

// Rows added on top move the rows below by one offset; whatever else changes in the same frame,
// every row ends where a full arrangement of the list puts it.
TEST_F(Layout, RowsAddedOnTopEndWhereAFullArrangementPutsThem) {
    auto& list = world.add("list", &panel);
    makeList(list);
    // Oldest first, which is the reverse of the order on the screen. References are kept instead
    // of pointers because one step destroys a row, after which get() returns null.
    std::vector<Ref> rows;
    const auto addOnTop = [&](float height) -> SceneObject& {
        auto& row = scene.createObject("row", list, Placement::First);
        row.setSize(Size{0, height});
        rows.push_back(row.ref());
        return row;
    };
    const auto rects = [&] {
        std::vector<Rect> out;
        for (const Ref& ref : rows) {
            out.push_back(ref.get() != nullptr ? ref.get()->layoutRect() : Rect{});
        }
        // The list's own rectangle goes last, so that a wrong total height shows as well.
        out.push_back(list.layoutRect());
        return out;
    };
    const auto noChange = [] {};
    struct Step {
        const char* what;
        std::function<void()> alsoInTheFrame;
        int added;
    };
    // The order matters: rows[1] and rows[2] exist only once the second step has run, and each
    // later step works on what the earlier ones left hidden, grown or destroyed.
    const Step steps[] = {
        {"one row on an empty list", noChange, 1},
        {"three rows in one frame", noChange, 3},
        {"a row, an older one hidden", [&] { rows[1].get()->setActive(false); }, 1},
        {"a row that starts hidden", [&] { rows.back().get()->setActive(false); }, 1},
        {"a row, an older one grown",
         [&] {
             rows[0].get()->setSize(Size{0, 33});
         },
         1},
        {"a row, an older one destroyed", [&] { scene.destroy(*rows[2].get()); }, 1},
        {"a row in a narrower window",
         [&] {
             // From here on the rows are 280 wide instead of 380, so moving them down is not
             // enough.
             scene.setViewportSize(Size{300, 800});
         },
         1},
        {"a row, the list's spacing changed", [&] { list.layoutGroup()->setSpacing(7); }, 2},
    };
    const auto revisions = [&] {
        std::vector<std::uint64_t> out;
        for (const Ref& ref : rows) {
            out.push_back(ref.get() != nullptr ? ref.get()->revision() : 0);
        }
        return out;
    };
    float height = 10;
    for (const Step& step : steps) {
        const auto rectsBefore = rects();
        const auto revisionsBefore = revisions();
        for (int i = 0; i < step.added; ++i) {
            // Each row is 3 higher than the one before it, so rows that changed places would give
            // other rectangles.
            addOnTop(height += 3);
        }
        // Runs after the adding, so rows.back() in a step is a row that has not been laid out yet.
        step.alsoInTheFrame();
        scene.advance(0);
        const auto quick = rects();
        const auto revisionsNow = revisions();
        // Only rows from before the step are compared; new ones have no earlier rectangle, and a
        // destroyed one is passed over.
        for (std::size_t i = 0; i < revisionsBefore.size(); ++i) {
            // A front end re-places what moved by its revision.
            EXPECT_TRUE(rows[i].get() == nullptr || quick[i] == rectsBefore[i] ||
                        revisionsNow[i] > revisionsBefore[i])
                << step.what << ", row " << i;
        }
        // Asks for a full arrangement with nothing else changed, so a difference can come only
        // from the quicker way taken in the frame before.
        list.touchLayout();
        scene.advance(0);
        EXPECT_EQ(quick, rects()) << step.what;
    }
    // The first row made is the lowest and was grown to 33, with only the bottom padding of 5
    // below it.
    EXPECT_EQ(rows.front().get()->layoutRect().y, list.layoutRect().height - 5 - 33);
}

} // namespace
} // namespace ui::test
