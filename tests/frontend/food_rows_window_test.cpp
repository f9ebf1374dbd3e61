// A long list of food rows in the window: each row added on top moves the rows below it as one
// block, and only rows near the window are handed to Qt's drawing.
#include "frontend/scene_mirror.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "main_scene_window.h"
#include "ui/input_actions.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

class FoodRowsWindow : public frontend::test::MainSceneWindow {
protected:
    void SetUp() override {
        open(QSize(360, 640));
        if (HasFatalFailure()) {
            return;
        }
        ui::click(object("FoodTile"));
        settle();
        for (int i = 0; i < 60; ++i) {
            ui::typeText(object("FoodMassField"), std::to_string(100 + i));
            ui::click(object("FoodAddButton"));
            main->view().runFrame(1.0 / 60);
        }
        settle();
    }
    const QQuickItem* item(const ui::SceneObject& of) const {
        return main->view().mirror().itemOf(of.id());
    }
    // Turns the wheel over the list by `dy` (positive shows rows further down) in steps, and
    // lets the content come to rest.
    void wheel(float dy) {
        ui::ScrollView& view = *object("FoodRowsView").scrollView();
        for (int i = 0; i < 40; ++i) {
            main->app().scene()->runEvent([&] { view.wheel(0, dy / 40); });
            main->view().runFrame(1.0 / 60);
        }
        for (int i = 0; i < 240; ++i) {
            main->view().runFrame(1.0 / 60);
        }
    }
};

// Every row's item stands where the layout put the row in the list, and the list's window
// shows rows while the rows far below it leave the drawing.
TEST_F(FoodRowsWindow, RowsStandWhereTheLayoutPutThemAndOnlyNearOnesAreDrawn) {
    const ui::SceneObject& rows = object("FoodRows");
    const QQuickItem* list = item(rows);
    ASSERT_NE(list, nullptr);
    int drawn = 0;
    for (const ui::SceneObject* row : rows.children()) {
        const QQuickItem* shown = item(*row);
        ASSERT_NE(shown, nullptr);
        const ui::Rect rect = row->layoutRect();
        EXPECT_NEAR(shown->mapToItem(list, QPointF(0, 0)).y(), rect.y, 0.01);
        EXPECT_NEAR(shown->height(), rect.height, 0.01);
        drawn += shown->isVisible() ? 1 : 0;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_FALSE(item(*rows.children().back())->isVisible()) << "the oldest row is far below";
}

// Scrolled to the end the oldest rows are drawn, and scrolled back the top of the list looks
// as it did.
TEST_F(FoodRowsWindow, RowsScrolledAwayAndBackLookTheSame) {
    const QImage before = main->window().grabWindow();
    wheel(100000);
    const ui::SceneObject& rows = object("FoodRows");
    EXPECT_TRUE(item(*rows.children().back())->isVisible());
    EXPECT_FALSE(item(*rows.children().front())->isVisible());
    wheel(-100000);
    EXPECT_EQ(main->window().grabWindow(), before);
}

// A row that changes among many that do not is brought up to date, whether near or far.
TEST_F(FoodRowsWindow, ARowThatChangesAmongUnchangedOnesFollows) {
    const auto rows = object("FoodRows").children();
    for (ui::SceneObject* row : {rows[1], rows[rows.size() - 2]}) {
        main->app().scene()->runEvent([&] { row->setActive(false); });
        settle();
        EXPECT_FALSE(item(*row)->isVisible());
        const ui::SceneObject& below = *rows[row->siblingIndex() + 1];
        EXPECT_NEAR(item(below)->mapToItem(item(object("FoodRows")), QPointF(0, 0)).y(),
                    below.layoutRect().y, 0.01)
            << "the rows below close up";
        main->app().scene()->runEvent([&] { row->setActive(true); });
        settle();
        EXPECT_EQ(item(*row)->isVisible(), row == rows[1]);
    }
}

// While assistive technology listens, every row is in the reader's tree, however far.
TEST_F(FoodRowsWindow, EveryRowStaysForAssistiveTechnology) {
    QAccessible::setActive(true);
    main->view().runFrame(1.0 / 60);
    for (const ui::SceneObject* row : object("FoodRows").children()) {
        EXPECT_TRUE(item(*row)->isVisible());
    }
}

} // namespace
