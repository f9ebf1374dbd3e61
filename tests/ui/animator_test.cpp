/*
 * Runs clips on an animator and checks what they leave in the object's overlay when they end, play
 * back or are cut short. The tests change flags or show an object, then move time by hand with
 * scene.advance, so each expected value follows from the clip's duration and the seconds advanced.
 * A Probe beside the animator records end calls by name, which makes their number checkable. The
 * easing test at the end needs no scene.
 */
#include "test_world.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace ui::test {
namespace {

// The screen area's opening animation: "openAnim" true fades the area in and offsets it, then
// calls the area's own Ping (where the app resets the flag).
class Animation : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the area, its animator and its
    // probe already exist when the clip is built.
    Animation() {
        animator.declareFlag("openAnim", false);
        AnimationClip open;
        open.name = "open";
        open.whenFlag = FlagTrigger{"openAnim", true};
        open.duration = 0.5f;
        open.opacity = Track{0, 1};
        open.offsetY = Track{100, 0};
        open.onEnd.push_back(
            Binding::make(area.ref(), Probe::type(), "Ping", BindingArgument{}, ArgumentKind::None)
                .value());
        animator.addClip(open);
        scene.startShownComponents();
        // Emptied last, so that anything the probe recorded while starting cannot be mistaken for
        // a clip's end call.
        probe.calls.clear();
    }

    // The order of declaration matters: each later member is initialised from one above it, and
    // world must come first.
    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& area = world.add("area");
    Animator& animator = area.addElement<Animator>();
    Probe& probe = area.addComponent<Probe>();
};

TEST_F(Animation, AFlagThatTurnsTrueStartsTheClipWhichCallsItsEndOperations) {
    animator.setBool("openAnim", true);
    // Half of the 0.5 s has passed, so the fade from 0 to 1 should stand near 0.5; the tolerance
    // admits 0.45 to 0.55.
    scene.advance(0.25);
    EXPECT_TRUE(animator.isPlaying("open"));
    EXPECT_NEAR(area.overlay().opacity, 0.5f, 0.05f);
    EXPECT_TRUE(probe.calls.empty());
    // In total 0.55 s, just past the clip's 0.5 s.
    scene.advance(0.3);
    EXPECT_FALSE(animator.isPlaying("open"));
    // Compared exactly: a finished clip must land on the final values of its tracks, not merely
    // near them.
    EXPECT_EQ(area.overlay(), (AnimationOverlay{1, {0, 0}, 1}));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(area.activeSelf());
}

TEST_F(Animation, AClipPlaysAgainEachTimeItsFlagReturnsToItsValue) {
    for (int run = 0; run < 2; ++run) {
        animator.setBool("openAnim", true);
        scene.advance(0.6);
        animator.setBool("openAnim", false); // as the end call's receiver resets the flag
        // This frame lets the animator see the flag at false. Without it, the next true could go
        // unnoticed as a change.
        scene.advance(0.1);
    }
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Ping", "Ping"}));
}

// The flag goes from false to true and back inside one runEvent, so it ends where it began. The
// trigger must go by the value left after the event, not by each setBool.
TEST_F(Animation, AFlagFlippedTwiceWithinOneEventStartsNothing) {
    scene.runEvent([&] {
        animator.setBool("openAnim", !animator.getBool("openAnim"));
        animator.setBool("openAnim", !animator.getBool("openAnim"));
    });
    scene.advance(1);
    EXPECT_FALSE(animator.isPlaying("open"));
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_FALSE(animator.getBool("openAnim"));
}

// This clip sets no whenInterrupted, so it shows the default: a flag that leaves its value
// reverses the clip instead of finishing it.
TEST_F(Animation, AnInterruptedClipPlaysBackToItsStartWithoutEndCalls) {
    animator.setBool("openAnim", true);
    scene.advance(0.2);
    animator.setBool("openAnim", false);
    scene.advance(0.1);
    EXPECT_TRUE(animator.isPlaying("open"));
    const float halfWayBack = area.overlay().opacity;
    EXPECT_GT(halfWayBack, 0.0f);
    // A linear fade would have reached 0.4 after 0.2 s, so on the way back the opacity must lie
    // strictly between 0 and that.
    EXPECT_LT(halfWayBack, 0.4f);
    // Playing back has now had 0.3 s, more than the 0.2 s played forward, so the clip is back at
    // its start values: opacity 0 and offset 100, not the resting ones.
    scene.advance(0.2);
    EXPECT_FALSE(animator.isPlaying("open"));
    EXPECT_EQ(area.overlay().opacity, 0.0f);
    EXPECT_EQ(area.overlay().offset.y, 100.0f);
    // A further second shows that the end call is left out and not just late.
    scene.advance(1);
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(Animation, AClipCutShortByFinishingJumpsToItsEndAndMakesItsEndCalls) {
    SceneObject& sheet = world.add("sheet");
    Animator& sheetAnimator = sheet.addElement<Animator>();
    Probe& sheetProbe = sheet.addComponent<Probe>();
    sheetAnimator.declareFlag("open", false);
    AnimationClip slide;
    slide.whenFlag = FlagTrigger{"open", true};
    slide.duration = 0.5f;
    slide.offsetY = Track{100, 0};
    slide.whenInterrupted = Interruption::Finish;
    slide.onEnd.push_back(
        Binding::make(sheet.ref(), Probe::type(), "Ping", BindingArgument{}, ArgumentKind::None)
            .value());
    sheetAnimator.addClip(slide);

    sheetAnimator.setBool("open", true);
    scene.advance(0.2);
    // Only calls made from the interruption onward should count below.
    sheetProbe.calls.clear();
    sheetAnimator.setBool("open", false);
    // A hundredth of a second is far less than the 0.3 s still to play, so an offset of 0 can only
    // come from the jump to the end.
    scene.advance(0.01);
    EXPECT_EQ(sheet.overlay().offset.y, 0.0f);
    EXPECT_EQ(sheetProbe.calls, (std::vector<std::string>{"Ping"}));
    sheetAnimator.setBool("open", true);
    // Set and reset with no frame between, so the clip never starts and Finish must not add a
    // second Ping.
    sheetAnimator.setBool("open", false);
    scene.advance(0.01);
    EXPECT_EQ(sheetProbe.calls, (std::vector<std::string>{"Ping"}))
        << "a clip that was not playing has nothing to end";
}

TEST_F(Animation, AHiddenAnimatorWaitsAndAShownClipCanHideItsObject) {
    AnimationClip slideIn;
    slideIn.name = "slideIn";
    slideIn.whenShown = true;
    slideIn.duration = 0.2f;
    slideIn.offsetX = Track{-300, 0};
    AnimationClip close;
    close.name = "close";
    close.whenFlag = FlagTrigger{"openMenu", true};
    close.duration = 0.2f;
    close.offsetX = Track{0, -300};
    close.hideAtEnd = true;
    auto& menu = world.add("menu");
    auto& menuAnimator = menu.addElement<Animator>();
    menuAnimator.addClip(slideIn);
    menuAnimator.addClip(close);
    menu.setActive(false);

    // No declareFlag came before this for "openMenu"; setting the flag is enough for the trigger
    // to see it.
    menuAnimator.setBool("openMenu", true); // seen only once the menu is shown
    scene.advance(0.5);
    EXPECT_FALSE(menuAnimator.isPlaying("close"));

    menu.setActive(true);
    // One short frame after showing starts both clips: slideIn because the menu appeared, close
    // because its flag was already true.
    scene.advance(1.0 / 60);
    EXPECT_TRUE(menuAnimator.isPlaying("slideIn"));
    EXPECT_TRUE(menuAnimator.isPlaying("close"));
    scene.advance(0.3);
    EXPECT_FALSE(menu.activeSelf());
    // Both clips move x, slideIn to 0 and close to -300. The value left is that of close, and
    // hiding the menu does not reset it.
    EXPECT_EQ(menu.overlay().offset.x, -300.0f);
}

// A front end stops asking for frames once the scene is at rest; it must not stop while a clip
// is under way just because a frame moved nothing on screen.
TEST_F(Animation, TheSceneIsMovingUntilItsClipsEndEvenThroughFramesThatChangeNothing) {
    AnimationClip close; // starts from the resting values, as a closing menu does
    close.name = "close";
    close.whenFlag = FlagTrigger{"closing", true};
    close.duration = 0.2f;
    close.opacity = Track{1, 0};
    close.hideAtEnd = true;
    auto& menu = world.add("menu");
    auto& menuAnimator = menu.addElement<Animator>();
    menuAnimator.addClip(close);
    scene.advance(0.1);
    // The loop below means something only if the scene starts at rest.
    ASSERT_FALSE(scene.moving());

    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const Case cases[] = {
        // The flag set at the scene's load, whose own frame starts the clip before any window
        // frame; the window's first frame, with no time, then changes nothing.
        {"a clip started at load",
         [&] {
             animator.setBool("openAnim", true);
             scene.advance(0);
         }},
        {"a clip whose first frame changes nothing",
         [&] { scene.runEvent([&] { menuAnimator.setBool("closing", true); }); }},
    };
    for (const Case& c : cases) {
        c.start();
        // Read after the start, so that the comparison covers the zero-length frame alone.
        const std::uint64_t before = scene.revision();
        scene.advance(0);
        EXPECT_EQ(scene.revision(), before) << c.what;
        EXPECT_TRUE(scene.moving()) << c.what;
        // Long enough for either clip, 0.5 s or 0.2 s, so each case leaves the scene at rest for
        // the next.
        scene.advance(0.6);
        EXPECT_FALSE(scene.moving()) << c.what;
    }
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Ping"}));

    // The menu was hidden by hideAtEnd, so a fresh change of its flag must not keep frames coming.
    menuAnimator.setBool("closing", false);
    menuAnimator.setBool("closing", true);
    EXPECT_FALSE(scene.moving()) << "a hidden animator stands still";
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndIsSymmetricWhereItShouldBe) {
    for (Easing e : {Easing::Linear, Easing::EaseIn, Easing::EaseOut, Easing::EaseInOut}) {
        EXPECT_EQ(ease(e, 0), 0.0f);
        EXPECT_EQ(ease(e, 1), 1.0f);
        // Input past the end is held at 1, so a frame that overshoots the duration cannot
        // overshoot the track.
        EXPECT_EQ(ease(e, 2), 1.0f);
    }
    EXPECT_LT(ease(Easing::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(ease(Easing::EaseOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease(Easing::EaseInOut, 0.5f), 0.5f);
}

} // namespace
} // namespace ui::test
