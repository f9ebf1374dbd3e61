// End-to-end tests of the window: a small scene of every control, driven with Qt's own input
// events at the controls' positions, with the UI layer's state checked after each, and pixels of
// the grabbed window that prove what is drawn.
#include "frontend/app_window.h"
#include "frontend/picture_item.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "test_application.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Records what the scene's controls send, and refuses every typed character but digits in the
// field it guards.
class Probe : public ui::Component {
public:
    ui::RefTo<ui::InputField> Guarded;
    int pressed = 0;
    int backs = 0;
    int closes = 0;
    std::vector<std::int32_t> chosen;
    std::vector<std::string> finished;

    void start() override {
        // Returning U'\0' drops the character, anything else is what gets typed. Added at start,
        // so it is in place before a test types.
        Guarded->addValidator([](const std::string&, int, char32_t ch) {
            return ch >= U'0' && ch <= U'9' ? ch : U'\0';
        });
    }
    void Pressed() { ++pressed; }
    void Back() { ++backs; }
    void Closed() { ++closes; }
    void Chosen(std::int32_t index) { chosen.push_back(index); }
    void Finished(std::string text) { finished.push_back(std::move(text)); }

    // Ties the names given as strings to the members of the class. The table is a function static,
    // built at the first call and shared by later ones.
    static const ui::ComponentType& type() {
        static const auto table = ui::ComponentType::of<Probe>(
            "Probe", {ui::field("Guarded", &Probe::Guarded)},
            {ui::operation("Pressed", &Probe::Pressed), ui::operation("Back", &Probe::Back),
             ui::operation("Closed", &Probe::Closed), ui::operation("Chosen", &Probe::Chosen),
             ui::operation("Finished", &Probe::Finished)});
        return table;
    }
};

using frontend::test::application;

class WindowTest : public ::testing::Test {
protected:
    // The order matters: the application before any window, and Probe registered before "Controls"
    // is opened, as the scene's Root carries one. The last frame brings the items up to date
    // before a test asks for positions.
    void SetUp() override {
        application();
        // The path differs by process, not by test, so tests run one after another in a process
        // use the same one and TearDown has to clear it.
        store = std::filesystem::temp_directory_path() /
                ("vitanor-frontend-" + std::to_string(::getpid()));
        services = std::make_unique<launch::PlatformServices>(
            platform::NumberFormat::invariant(),
            std::filesystem::path(VITANOR_SOURCE_DIR) / "tests" / "frontend", store);
        registry.add<Probe>();
        main = std::make_unique<frontend::AppWindow>(*services, registry, QSize(420, 860));
        ASSERT_TRUE(main->app().open("Controls"));
        main->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
        frame();
    }
    void TearDown() override {
        // The window is closed before its store is removed and before the services and the
        // registry it was built on are destroyed.
        main.reset();
        std::filesystem::remove(store);
    }

    // Looked up at each call, because loading another scene replaces the object; a reference kept
    // across a load would dangle.
    ui::Scene& scene() { return *main->app().scene(); }
    ui::SceneObject& object(const std::string& name) {
        ui::SceneObject* found = scene().root().findDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Root must carry a Probe, as the result is dereferenced unchecked.
    Probe& probe() { return *object("Root").component<Probe>(); }

    // One frame of the scene's clock, with the items brought up to date.
    void frame(double seconds = 1.0 / 60) { main->view().runFrame(seconds); }

    // An ASSERT cannot be used in a function that returns a value, so an undrawn object is a
    // recorded failure and the test goes on with the point 0,0.
    QPoint centre(const std::string& name) {
        const auto point = main->view().centreOf(object(name));
        EXPECT_TRUE(point.has_value()) << name << " is not drawn";
        return point ? point->toPoint() : QPoint();
    }
    // The frame after the click applies what it changed, so callers can check state right away. A
    // test that must not run a frame itself has to use QTest directly.
    void click(QPoint point) {
        QTest::mouseClick(&main->window(), Qt::LeftButton, Qt::NoModifier, point);
        frame();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&main->window(), key, modifiers);
        frame();
    }
    // Runs a frame first, so a change made just before is in the grabbed picture without the test
    // asking for one.
    QColor pixel(QPoint point) {
        frame();
        return main->window().grabWindow().pixelColor(point);
    }

    std::filesystem::path store;
    std::unique_ptr<launch::PlatformServices> services;
    ui::ComponentRegistry registry;
    std::unique_ptr<frontend::AppWindow> main;
};

TEST_F(WindowTest, ClickingAButtonRunsItsBinding) {
    click(centre("Press"));
    click(centre("Press"));
    EXPECT_EQ(probe().pressed, 2);
}

TEST_F(WindowTest, APressThatEndsOutsideTheButtonDoesNotClick) {
    QTest::mousePress(&main->window(), Qt::LeftButton, Qt::NoModifier, centre("Press"));
    // The point 400,840 lies in the lower right corner of the 420 x 860 window, away from the
    // button.
    QTest::mouseRelease(&main->window(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 840));
    frame();
    EXPECT_EQ(probe().pressed, 0);
}

TEST_F(WindowTest, TypingGoesThroughTheFieldsValidators) {
    // centreOf gives an empty optional for an object that is not drawn, so the optional itself
    // answers whether the placeholder shows.
    const auto hintShown = [this] { return main->view().centreOf(object("GuardedHint")); };
    EXPECT_TRUE(hintShown()) << "the placeholder is drawn while the field is empty";
    click(centre("Guarded"));
    ASSERT_EQ(scene().focused(), &object("Guarded"));
    // The validator drops 'a', so three keys leave "42" both in the field and in the text object
    // that displays it.
    for (const char c : {'4', 'a', '2'}) {
        QTest::keyClick(&main->window(), c);
    }
    frame();
    EXPECT_EQ(object("Guarded").input()->text(), "42");
    EXPECT_EQ(object("GuardedText").text()->text(), "42");
    EXPECT_FALSE(hintShown());
    key(Qt::Key_Backspace);
    EXPECT_EQ(object("Guarded").input()->text(), "4");
    key(Qt::Key_Backspace);
    EXPECT_TRUE(hintShown()) << "and again once it is erased";
}

TEST_F(WindowTest, EnterOrTappingAnotherControlFinishesTheFieldsEditing) {
    click(centre("Guarded"));
    key(Qt::Key_4);
    key(Qt::Key_2);
    EXPECT_TRUE(probe().finished.empty());
    key(Qt::Key_Return);
    EXPECT_EQ(probe().finished, std::vector<std::string>{"42"});
    EXPECT_EQ(probe().pressed, 0) << "Enter in a field presses nothing";
    // Enter reported "42" but left the field taking keys, so '1' makes it "421". The click on the
    // button then ends the editing a second time and reports the whole text, not just the new
    // part.
    key(Qt::Key_1);
    click(centre("Press"));
    EXPECT_EQ(probe().finished, (std::vector<std::string>{"42", "421"}));
}

TEST_F(WindowTest, PastedTextIsTypedCharacterByCharacter) {
    click(centre("Guarded"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1x9 7"));
    key(Qt::Key_V, Qt::ControlModifier);
    // Of the five pasted characters the validator drops 'x' and the space, and the rest keep their
    // order. A paste checked as one string would be taken or refused whole.
    EXPECT_EQ(object("Guarded").input()->text(), "197");
}

TEST_F(WindowTest, ChoosingFromTheDropdownListSetsItsValue) {
    // The box is rebuilt from its centre by stepping back half of its 300 x 56 size.
    click(centre("Choice"));
    const QRect box(main->view().centreOf(object("Choice"))->toPoint() - QPoint(150, 28),
                    QSize(300, 56));
    // The list opens below the box, one 56-pixel row per option: pick the third.
    click(QPoint(box.center().x(), box.bottom() + 1 + 56 * 2 + 28));
    // The click fell 140 pixels below the box: past two rows of 56 and half of the third, so the
    // index, counted from 0, is 2. QRect::bottom() is the last row inside the box, hence the + 1
    // in the sum.
    EXPECT_EQ(object("Choice").dropdown()->value(), 2);
    EXPECT_EQ(object("Choice").dropdown()->caption(), "Uşaq");
    EXPECT_EQ(probe().chosen, std::vector<std::int32_t>{2});
}

TEST_F(WindowTest, AListWidensToItsLongestOptionWithinTheWindow) {
    // The scene's list has three options, so this one becomes the fourth, with index 3, and is
    // long enough to need more than the box's 300 pixels.
    object("Choice").dropdown()->addOption("1 orta ədəd (diametri 7 sm, qabığı ilə), 182 q");
    click(centre("Choice"));
    const QRect box(main->view().centreOf(object("Choice"))->toPoint() - QPoint(150, 28),
                    QSize(300, 56));
    // Right of the box, on the fourth row: only a list wider than the box has it.
    click(QPoint(box.right() + 60, box.bottom() + 1 + 56 * 3 + 28));
    EXPECT_EQ(object("Choice").dropdown()->value(), 3);
}

TEST_F(WindowTest, ClickingOutsideAnOpenListClosesItUnchanged) {
    click(centre("Choice"));
    // This click is spent on closing the list. The value stays at 0 and the button is reached by
    // the click after it.
    click(QPoint(400, 840));
    click(centre("Press"));
    EXPECT_EQ(object("Choice").dropdown()->value(), 0);
    EXPECT_EQ(probe().pressed, 1) << "the list closed and the next click reached the button";
}

TEST_F(WindowTest, ClickingAToggleFlipsIt) {
    click(centre("Switch"));
    EXPECT_TRUE(object("Switch").toggle()->isOn());
    click(centre("Switch"));
    EXPECT_FALSE(object("Switch").toggle()->isOn());
}

TEST_F(WindowTest, TheToggleIsDrawnInThePaletteColoursOfTheScene) {
    // The track stands at the right end of the toggle's rectangle, 56 pixels wide; the knob
    // covers its left half when off and its right half when on.
    const QPoint right = centre("Switch") + QPoint(150, 0);
    // Off, the knob covers the stretch from 56 to 28 pixels before the right end, so 8 pixels
    // before it the bare track shows.
    EXPECT_EQ(pixel(right - QPoint(8, 0)), QColor(10, 90, 10));
    click(centre("Switch"));
    // On, the knob has moved to the last 28 pixels, so the track is now read 48 before the end.
    // The point used above would give the knob's colour.
    EXPECT_EQ(pixel(right - QPoint(48, 0)), QColor(200, 30, 200));
}

TEST_F(WindowTest, DraggingTheSliderFollowsThePointer) {
    const QPoint middle = centre("Amount");
    QTest::mousePress(&main->window(), Qt::LeftButton, Qt::NoModifier, middle);
    frame();
    // The press alone already sets the value from the pointer's place, before any movement.
    EXPECT_FLOAT_EQ(object("Amount").slider()->value(), 5);
    // In a move event the button that caused it is NoButton, while the held ones stand in the next
    // argument. Without LeftButton there it would be a plain hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(200, 0)),
                     main->window().mapToGlobal(QPointF(middle + QPoint(200, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(&main->window(), &move);
    QTest::mouseRelease(&main->window(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(200, 0));
    frame();
    EXPECT_FLOAT_EQ(object("Amount").slider()->value(), 10);
}

TEST_F(WindowTest, TheWheelScrollsTheListAndTheContentStaysInRange) {
    const QPoint list = centre("List");
    // Qt counts the wheel in eighths of a degree, so -120 is one notch of 15 degrees, turned
    // towards the user.
    QWheelEvent down(QPointF(list), main->window().mapToGlobal(QPointF(list)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&main->window(), &down);
    frame(1);
    const float moved = object("ListContent").rectTransform().localPosition.y;
    EXPECT_GT(moved, 0) << "content further down is shown";
    // Twenty notches with no frame between them push the content well past its end, so that the
    // two seconds after them have something to spring back from.
    for (int i = 0; i < 20; ++i) {
        QGuiApplication::sendEvent(&main->window(), &down);
    }
    frame(2);
    // The range holds the allowed positions of the content, so y + height is the furthest one. The
    // spring comes to rest close to it, hence the tolerance of one pixel.
    const ui::Rect range = object("List").scrollView()->range();
    EXPECT_NEAR(object("ListContent").rectTransform().localPosition.y, range.y + range.height, 1)
        << "pushed beyond the end, the content springs back to it";
}

TEST_F(WindowTest, TheScrollIndicatorShowsWhichPartOfTheListIsInView) {
    // The list lies at 16,350 and is 300 x 200; its content is 380 high. The indicator runs
    // 4 wide, 3 in from the right edge, between 353 and 547.
    const QPoint nearTop(311, 360);
    const QPoint nearBottom(311, 540);
    EXPECT_EQ(pixel(nearTop), QColor(0, 0, 255));
    EXPECT_NE(pixel(nearBottom), QColor(0, 0, 255));
    // 180 is the furthest the list can scroll: 380 of content less the 200 in view. The same two
    // pixels must now have swapped their colours.
    scene().runEvent([&] { object("ListContent").setLocalPosition(ui::Vec3{0, 180, 0}); });
    EXPECT_NE(pixel(nearTop), QColor(0, 0, 255));
    EXPECT_EQ(pixel(nearBottom), QColor(0, 0, 255)) << "the end of the content is in view";
    // With these rows hidden the content shrinks to fit the view. The second that follows lets the
    // layout and the scroll position settle before the pixel is read.
    scene().runEvent([&] {
        for (const char* row : {"Row1", "Row2", "Row3", "Row4", "Row5"}) {
            object(row).setActive(false);
        }
    });
    frame(1);
    EXPECT_NE(pixel(nearTop), QColor(0, 0, 255)) << "no indicator once all the content fits";
}

TEST_F(WindowTest, AnImagesEdgeLiesAlongItsInsideAndItsShadowBeneathIt) {
    // Framed lies at 340,240 and is 64 x 36, with an edge 2 wide and a shadow 4 deep.
    EXPECT_EQ(pixel(QPoint(372, 258)), QColor(240, 240, 240));
    // Column 340 is the first inside the image and row 241 the second, so both points fall within
    // the 2-pixel edge and would miss one drawn around the outside.
    EXPECT_EQ(pixel(QPoint(340, 258)), QColor(255, 0, 0));
    EXPECT_EQ(pixel(QPoint(372, 241)), QColor(255, 0, 0));
    // The image ends at 240 + 36 = 276 and the shadow reaches down to 280, so row 278 is in the
    // middle of it.
    EXPECT_EQ(pixel(QPoint(372, 278)), QColor(0, 160, 0));
    EXPECT_EQ(pixel(QPoint(405, 258)), QColor(Qt::white)) << "the shadow only goes down";
}

TEST_F(WindowTest, DraggingTheListScrollsItWithoutPressingWhatWasTouched) {
    QPoint point = centre("List");
    QTest::mousePress(&main->window(), Qt::LeftButton, Qt::NoModifier, point);
    // Ten moves of 10 pixels up make 100, which the content must match while the button is still
    // held. Each has its own frame, as a real drag would.
    for (int step = 0; step < 10; ++step) {
        point -= QPoint(0, 10);
        QMouseEvent move(QEvent::MouseMove, QPointF(point),
                         main->window().mapToGlobal(QPointF(point)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QGuiApplication::sendEvent(&main->window(), &move);
        frame();
    }
    EXPECT_NEAR(object("ListContent").rectTransform().localPosition.y, 100, 1)
        << "the content follows the finger";
    QTest::mouseRelease(&main->window(), Qt::LeftButton, Qt::NoModifier, point);
    frame(2);
    // After the release the content may glide on, so its exact place is not checked, just that it
    // did not return to the start.
    EXPECT_GT(object("ListContent").rectTransform().localPosition.y, 0);
}

TEST_F(WindowTest, TheLayoutFollowsTheWindowsSize) {
    main->window().resize(600, 700);
    // The new size arrives through the event loop, so the test waits for the view to have it
    // before it runs a frame and reads the layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->view().height() == 700; }));
    frame();
    EXPECT_EQ(object("Root").layoutRect().width, 600);
    EXPECT_EQ(object("Root").layoutRect().height, 700);
}

TEST_F(WindowTest, ADesktopDrawsNoSystemBarsWhateverTheSceneAsks) {
    // Position and colour are noted before the bars are asked for, so the checks at the end
    // compare the window with itself and need no fixed values.
    const QPoint back = centre("Back");
    const QColor top = pixel(QPoint(200, 4));
    frontend::DesktopSystemBars& bars = main->app().systemBars();
    bars.leaveFullScreen();
    bars.showStatusBar();
    bars.setStatusBarColor(0xFF112233);
    bars.showNavigationBar();
    EXPECT_EQ(pixel(QPoint(200, 4)), top);
    EXPECT_EQ(centre("Back"), back) << "the scene keeps the whole window";
}

TEST_F(WindowTest, TabMovesTheFocusAndEnterPressesTheFocusedControl) {
    key(Qt::Key_Tab);
    EXPECT_EQ(scene().focused(), &object("Back"));
    key(Qt::Key_Tab);
    EXPECT_EQ(scene().focused(), &object("Press"));
    // Enter and Space each press the focused button once, which makes 2. The focus stays on it, so
    // Backtab then steps back from there.
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(probe().pressed, 2);
    key(Qt::Key_Backtab);
    EXPECT_EQ(scene().focused(), &object("Back"));
}

TEST_F(WindowTest, EscapeAndAltLeftPressTheBackButton) {
    // Each of the two shortcuts adds one press, without the back button being focused or clicked
    // first.
    key(Qt::Key_Escape);
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(probe().backs, 2);
}

TEST_F(WindowTest, AShownFocusScopeHoldsTheFocusAndEscapePressesOnlyItsCloseButton) {
    key(Qt::Key_Tab);
    ASSERT_EQ(scene().focused(), &object("Back"));
    // The focus is on Back at this moment. The next frame notices the shown sheet, remembers that
    // place and moves the focus inside.
    object("Sheet").setActive(true);
    frame();
    EXPECT_EQ(scene().focused(), &object("SheetClose")) << "the focus moves into the sheet";
    key(Qt::Key_Tab);
    EXPECT_EQ(scene().focused(), &object("SheetEntry"));
    // The sheet has two stops, so a second Tab wraps round to the close button and does not go on
    // to the controls behind.
    key(Qt::Key_Tab);
    EXPECT_EQ(scene().focused(), &object("SheetClose"));
    key(Qt::Key_Escape);
    // Probe merely counts the press and hides nothing, so the sheet is still up here and the test
    // puts it away itself.
    EXPECT_EQ(probe().closes, 1);
    EXPECT_EQ(probe().backs, 0);
    object("Sheet").setActive(false);
    frame();
    EXPECT_EQ(scene().focused(), &object("Back")) << "and back where it was once it closes";
}

TEST_F(WindowTest, AnIdleWindowRunsNoFrames) {
    // The first wait lets the frames left over from opening run out. Time passes in the event loop
    // here, as frame() would raise the very count being checked.
    QTest::qWait(100);
    const std::uint64_t settled = scene().frameCount();
    QTest::qWait(300);
    EXPECT_EQ(scene().frameCount(), settled);
    // Sent through QTest and not through click(), whose own frame would raise the count even if
    // input woke nothing.
    QTest::mouseClick(&main->window(), Qt::LeftButton, Qt::NoModifier, centre("Switch"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene().frameCount() > settled; }))
        << "input brings the frames back";
}

TEST_F(WindowTest, ASceneThatFailsToLoadNamesFileLineAndFault) {
    testing::internal::CaptureStderr();
    // The load fails before the shown scene is given up, so the controls of the old one can still
    // be found afterwards.
    EXPECT_FALSE(main->app().open("Broken"));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("scenes/Broken.xml:10:"), std::string::npos) << error;
    EXPECT_NE(error.find("Missing"), std::string::npos) << error;
    EXPECT_EQ(main->app().scene()->root().findDescendant("Guarded") != nullptr, true)
        << "the scene shown before stays";
}

TEST_F(WindowTest, ASceneAskedForReplacesTheShownOneOnceTheEventIsOver) {
    const ui::Scene* before = main->app().scene();
    scene().runEvent([&] {
        // Both calls return true because they just take the request. Whether the scene loads shows
        // later, in the event loop, and the second request replaces the first, so "Broken" is the
        // one tried.
        EXPECT_TRUE(scene().environment().sceneHost.loadScene("Controls"));
        EXPECT_TRUE(scene().environment().sceneHost.loadScene("Broken")); // the last one wins
    });
    EXPECT_EQ(main->app().scene(), before) << "nothing of a scene is gone during its event";

    // The capture starts just before the events are processed, since that is when the load is
    // tried and its fault printed.
    testing::internal::CaptureStderr();
    QCoreApplication::processEvents();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("vitanor: scene Broken does not load: scenes/Broken.xml:10:"),
              std::string::npos)
        << error;
    EXPECT_EQ(main->app().scene(), before) << "the scene shown before stays";

    scene().runEvent([&] { EXPECT_TRUE(scene().environment().sceneHost.loadScene("Controls")); });
    QCoreApplication::processEvents();
    ASSERT_NE(main->app().scene(), before);
    // The view must have moved to the new scene along with the app, or it would go on drawing one
    // that has been replaced.
    EXPECT_EQ(main->view().scene(), main->app().scene());
    ASSERT_NE(scene().root().findDescendant("Guarded"), nullptr);
    EXPECT_GE(scene().frameCount(), 1U) << "started, with its first frame run";
}

TEST_F(WindowTest, AMissingPictureDrawsNothingAndIsReportedOnce) {
    testing::internal::CaptureStderr();
    // Two objects ask for the same missing picture, so a report made per object would name it
    // twice.
    for (const char* name : {"Tinted", "Back"}) {
        scene().runEvent([&] { object(name).image()->setPicture(ui::Picture{"nowhere"}); });
        frame();
    }
    const QColor drawn = pixel(centre("Tinted"));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(drawn, QColor(Qt::white));
    EXPECT_NE(error.find("\"nowhere\""), std::string::npos) << error;
    // The first and the last place of the name in the output are the same just when it occurs
    // once.
    EXPECT_EQ(error.find("nowhere"), error.rfind("nowhere")) << "reported once: " << error;
}

// A window at twice the density, as on a 2x screen or with --scale 2. The density is read when
// the application is made, so this runs in a process of its own (as ctest runs every test).
class ScaledWindowTest : public WindowTest {
protected:
    // The variable must be set before the base SetUp makes the application. If one exists already
    // the test is skipped; TearDown still runs then and finds main null, which reset() accepts.
    void SetUp() override {
        if (QGuiApplication::instance() != nullptr) {
            GTEST_SKIP() << "needs a process of its own";
        }
        qputenv("QT_SCALE_FACTOR", "2");
        WindowTest::SetUp();
    }
};

// Walks the items depth first, parent before children. The pointers belong to the window and last
// no longer than its items.
void collectPictures(QQuickItem& item, std::vector<frontend::PictureItem*>& found) {
    if (auto* picture = dynamic_cast<frontend::PictureItem*>(&item)) {
        found.push_back(picture);
    }
    for (QQuickItem* child : item.childItems()) {
        collectPictures(*child, found);
    }
}

TEST_F(ScaledWindowTest, AStretchedPictureIsDrawnAtItsDevicePixelsNotTheirSquare) {
    // Without a ratio of 2 the size checks below would prove nothing, so the test stops here.
    ASSERT_EQ(main->window().effectiveDevicePixelRatio(), 2.0);
    std::vector<frontend::PictureItem*> pictures;
    collectPictures(*main->window().contentItem(), pictures);
    ASSERT_FALSE(pictures.empty());
    for (const frontend::PictureItem* picture : pictures) {
        // Item sizes are in logical pixels, so doubling gives device pixels. They may be
        // fractional, and a picture has whole pixels, hence the rounding up.
        const QSizeF drawn = picture->size() * 2.0;
        EXPECT_LE(picture->picture().width(), std::ceil(drawn.width()));
        EXPECT_LE(picture->picture().height(), std::ceil(drawn.height()));
    }
    // The 64x64 swatch, an SVG picture, is rendered at its 128x128 device pixels.
    const auto swatch = std::find_if(pictures.begin(), pictures.end(), [](auto* picture) {
        return picture->size() == QSizeF(64, 64);
    });
    ASSERT_NE(swatch, pictures.end());
    // 64 x 2 = 128. A density applied twice would give 256, which the upper bound in the loop also
    // refuses.
    EXPECT_EQ((*swatch)->picture().size(), QSize(128, 128));
}

// The accessible objects under `node` with `role`, by name.
void collectAccessible(QAccessibleInterface* node, QAccessible::Role role,
                       std::map<QString, QAccessibleInterface*>& found) {
    // child() may return null for an entry without an interface, so the check covers the recursive
    // calls as well as the first one.
    if (node == nullptr) {
        return;
    }
    if (node->role() == role) {
        // A name that occurs twice keeps the node found last, so the map can tell that a name
        // exists but not how often.
        found[node->text(QAccessible::Name)] = node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        collectAccessible(node->child(i), role, found);
    }
}

TEST_F(WindowTest, ControlsAreNamedForAssistiveTechnology) {
    // Tells Qt that assistive technology is listening. The frame after it lets the items respond
    // before the tree is walked.
    QAccessible::setActive(true);
    frame();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main->window());
    ASSERT_NE(window, nullptr);
    std::map<QString, QAccessibleInterface*> buttons;
    collectAccessible(window, QAccessible::Button, buttons);
    EXPECT_TRUE(buttons.count(QStringLiteral("Bas"))) << "a button is named by its text";
    EXPECT_TRUE(buttons.count(QStringLiteral("Geri"))) << "an icon button by its description";
    ASSERT_TRUE(buttons.count(QStringLiteral("Bas")));
    EXPECT_FALSE(buttons[QStringLiteral("Bas")]->state().selected);
    scene().runEvent([&] { object("Press").selectable()->setCurrent(true); });
    frame();
    // The same interface is asked again without a new walk, so the state has to be read live from
    // the control and not copied when the node was made.
    EXPECT_TRUE(buttons[QStringLiteral("Bas")]->state().selected)
        << "the entry of what is shown now is the selected one";
    std::map<QString, QAccessibleInterface*> toggles;
    collectAccessible(window, QAccessible::CheckBox, toggles);
    ASSERT_TRUE(toggles.count(QStringLiteral("Gecə rejimi")));
    click(centre("Switch"));
    EXPECT_TRUE(toggles[QStringLiteral("Gecə rejimi")]->state().checked);

    click(centre("Guarded"));
    for (const Qt::Key digit : {Qt::Key_4, Qt::Key_2}) {
        key(digit);
    }
    std::map<QString, QAccessibleInterface*> fields;
    collectAccessible(window, QAccessible::EditableText, fields);
    ASSERT_TRUE(fields.count(QStringLiteral("Yaş, illə"))) << "a field is named by its caption";
    EXPECT_EQ(fields[QStringLiteral("Yaş, illə")]->text(QAccessible::Value), QStringLiteral("42"))
        << "and its value is its text";
}

TEST_F(WindowTest, TextsAreReadFollowTheirChangesAndLeaveWithWhatIsHidden) {
    QAccessible::setActive(true);
    frame();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main->window());
    ASSERT_NE(window, nullptr);
    // Walks the tree anew at each call, as objects come and go between the checks and pointers
    // from an earlier walk may no longer be valid.
    const auto found = [&](QAccessible::Role role) {
        std::map<QString, QAccessibleInterface*> nodes;
        collectAccessible(window, role, nodes);
        return nodes;
    };
    EXPECT_TRUE(found(QAccessible::StaticText).count(QStringLiteral("Birinci sətir")));
    EXPECT_FALSE(found(QAccessible::StaticText).count(QStringLiteral("Bas")))
        << "a button's caption is its name, not a text of its own";

    scene().runEvent([&] { object("PressLabel").text()->setText("Yenə bas"); });
    frame();
    EXPECT_TRUE(found(QAccessible::Button).count(QStringLiteral("Yenə bas")))
        << "the button follows its caption";

    // Hiding the list has to take the texts of its rows along, though the rows themselves stay
    // active. Showing it again must bring them back.
    scene().runEvent([&] { object("List").setActive(false); });
    frame();
    EXPECT_FALSE(found(QAccessible::StaticText).count(QStringLiteral("Birinci sətir")));
    scene().runEvent([&] { object("List").setActive(true); });
    frame();
    EXPECT_TRUE(found(QAccessible::StaticText).count(QStringLiteral("Birinci sətir")));
}

TEST_F(WindowTest, TheWindowDrawsWhatTheSceneShows) {
    const QPoint tinted = centre("Tinted");
    EXPECT_EQ(pixel(tinted), QColor(20, 90, 220)) << "the picture is drawn in its tint";

    // Worked out by hand from a corner at 340,160 and half of 64, because centre() records a
    // failure for an object that is not drawn.
    const QPoint hidden = QPoint(340 + 32, 160 + 32);
    EXPECT_EQ(pixel(hidden), QColor(Qt::white)) << "a hidden object is not drawn";
    // The same pixel turns from white to the object's colour, which shows that the point was right
    // and the white above was no miss.
    scene().runEvent([&] { object("Hidden").setActive(true); });
    EXPECT_EQ(pixel(hidden), QColor(255, 0, 255));

    // The label's red text: some pixel of its box is drawn in a red tone.
    frame();
    const QImage grab = main->window().grabWindow();
    // Where the strokes of the letters fall depends on the font, so a 60 x 28 box round the centre
    // is searched for one pixel.
    const QRect label(centre("PressLabel") - QPoint(30, 14), QSize(60, 28));
    bool red = false;
    for (int y = label.top(); y <= label.bottom() && !red; ++y) {
        for (int x = label.left(); x <= label.right() && !red; ++x) {
            const QColor c = grab.pixelColor(x, y);
            // Smoothed edges mix the red with the background, so the test asks for strong red with
            // little green and blue. The first match ends both loops.
            red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    }
    EXPECT_TRUE(red) << "the label's text is drawn in its colour";
}

} // namespace
