/*
 * Checks when components start, how routines wait and end, and which handlers an event calls.
 * Probes write a line to a shared journal as they start or run a routine, and the tests compare
 * the journal with the expected order. Starts come from startShownComponents() or from the next
 * advance(), which also moves the clock that routines wait on. Destruction asked for inside
 * runEvent() takes effect when that event ends, and several tests depend on this.
 */
#include "test_world.h"
#include "ui/event.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Adding a component does not start it yet, so the journal is attached in time to receive the
    // start line.
    Probe& probeOn(SceneObject& object) {
        auto& probe = object.addComponent<Probe>();
        probe.journal = &journal;
        return probe;
    }
    OtherProbe& otherOn(SceneObject& object) {
        auto& probe = object.addComponent<OtherProbe>();
        probe.journal = &journal;
        return probe;
    }

    TestWorld world;
    Scene& scene = world.scene;
    std::vector<std::string> journal;
};

TEST_F(Lifecycle, StartRunsOnceWhenTheObjectIsFirstShown) {
    auto& menu = world.add("menu");
    auto& panel = world.add("panel");
    auto& probe = probeOn(menu);
    probeOn(panel);
    panel.setActive(false);

    scene.startShownComponents(); // at scene load
    EXPECT_EQ(journal, (std::vector<std::string>{"menu start"}));
    EXPECT_TRUE(probe.started());

    panel.setActive(true);
    scene.advance(0);
    // Hiding and showing again must not bring a second start; the journal check below would catch
    // it.
    panel.setActive(false);
    panel.setActive(true);
    scene.advance(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu start", "panel start"}));
}

TEST_F(Lifecycle, StartsFollowTheScenesTypeOrderThenCreationOrder) {
    auto& a = world.add("a");
    auto& b = world.add("b");
    auto& c = world.add("c");
    probeOn(a);
    otherOn(b);
    probeOn(c);
    otherOn(a);
    // Type order comes first, then the creation order of the objects, not the order of attachment:
    // b got its OtherProbe before a did, yet a starts first.
    scene.setStartOrder({"OtherProbe", "Probe"});
    scene.startShownComponents();
    EXPECT_EQ(journal, (std::vector<std::string>{"a start (other)", "b start (other)", "a start",
                                                 "c start"}));
}

TEST_F(Lifecycle, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    auto& doomed = world.add("doomed");
    probeOn(doomed);
    scene.destroy(doomed);
    scene.advance(0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, RoutinesWaitOnTheSceneClockAndSeveralRunAtOnce) {
    auto& holder = world.add("holder");
    auto& probe = probeOn(holder);
    scene.startShownComponents();
    // Drops the start line so that the journal holds nothing but routine output.
    journal.clear();

    scene.runEvent([&] { scene.startRoutine(probe, "Countdown"); });
    scene.advance(0.25);
    scene.runEvent([&] { scene.startRoutine(probe, "Countdown"); });
    EXPECT_EQ(scene.waitingRoutines(), 2u);
    scene.advance(0.25);
    // The first countdown, begun at 0, has ended at scene time 0.5; the second, begun at 0.25, is
    // still waiting and ends at 0.75.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"holder countdown begins", "holder countdown begins",
                                        "holder countdown ends"}));
    scene.advance(0.25);
    EXPECT_EQ(journal.back(), "holder countdown ends");
    EXPECT_EQ(scene.waitingRoutines(), 0u);
    // An unknown routine name is reported by the return value, not by an exception.
    EXPECT_FALSE(scene.startRoutine(probe, "NoSuchRoutine"));
}

TEST_F(Lifecycle, ARoutineStopsWithItsComponentsObject) {
    auto& row = world.add("row");
    auto& probe = probeOn(row);
    scene.runEvent([&] { scene.startRoutine(probe, "Countdown"); });
    scene.destroy(row);
    EXPECT_EQ(scene.waitingRoutines(), 0u);
    scene.advance(1);
    // The routine ran up to its wait inside the event, before the row had its start; with the row
    // gone, neither a start nor an ending line follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"row countdown begins"}));
}

// Counts a container's children a little after a change, as a button guard does.
class ChildCounter : public Component {
public:
    Ref container;
    std::vector<std::size_t> counts;
    void Recount() { startRoutine(count()); }
    // The count is read after the wait, not when Recount is called, so destructions pending in the
    // calling event have been carried out by then. The routine uses this after resuming, which
    // relies on routines stopping with their component's object.
    Routine count() {
        co_await wait(0.01);
        counts.push_back(container->childCount());
    }
    static const ComponentType& type() {
        // Built on the first call and kept, so each call returns the same descriptor.
        static const auto t = ComponentType::of<ChildCounter>(
            "ChildCounter", {field("container", &ChildCounter::container)},
            {operation("Recount", &ChildCounter::Recount)});
        return t;
    }
};

TEST_F(Lifecycle, ChildrenCountedAfterAWaitNoLongerIncludeThoseDestroyed) {
    auto& list = world.add("list");
    auto& entry = world.add("entry", &list);
    auto& counter = world.add("guard").addComponent<ChildCounter>();
    counter.container = list.ref();
    scene.runEvent([&] {
        scene.destroy(entry);
        counter.Recount();
        counter.Recount();
    });
    // One frame of 1/60 s, about 0.017, outlasts the wait of 0.01, so both routines finish in it.
    scene.advance(1.0 / 60);
    EXPECT_EQ(counter.counts, (std::vector<std::size_t>{0, 0}));
}

// Being a coroutine, it hands its exception to the routine's promise instead of throwing straight
// at the code that called it.
Routine failAfterOneFrame() {
    co_await wait(0);
    throw std::runtime_error("routine failed");
}

TEST_F(Lifecycle, AFailingRoutineEndsAndTheSceneGoesOn) {
    auto& holder = world.add("holder");
    auto& probe = probeOn(holder);
    testing::internal::CaptureStderr();
    scene.runEvent([&] { scene.startRoutine(probe, failAfterOneFrame()); });
    scene.advance(0.1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("routine failed"), std::string::npos);
    EXPECT_EQ(scene.waitingRoutines(), 0u);
    // The probe's start still happened, so the failure did not cut the scene's work short.
    EXPECT_EQ(journal, (std::vector<std::string>{"holder start"}));
}

TEST_F(Lifecycle, EventsCallLiveHandlersInOrderAndForgetDestroyedOnes) {
    Event<> themeChanged;
    auto& a = world.add("a");
    auto& b = world.add("b");
    auto& c = world.add("c");
    std::vector<std::string> calls;
    for (SceneObject* o : {&a, &b, &c}) {
        auto& owner = o->addComponent<Probe>();
        themeChanged.subscribe(owner, [&calls, o] { calls.push_back(o->name()); });
    }

    scene.runEvent([&] {
        scene.destroy(b);
        themeChanged.raise(); // b is still there until the event ends
    });
    themeChanged.raise();
    // The raise inside the event reaches all three, the later one skips b. Its handler is also
    // gone from the count.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
    EXPECT_EQ(themeChanged.handlerCount(), 2u);

    themeChanged.unsubscribe(*a.component<Probe>());
    calls.clear();
    themeChanged.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST_F(Lifecycle, AHandlerSubscribedWhileRaisingWaitsForTheNextRaise) {
    Event<> event;
    auto& owner = world.add("owner").addComponent<Probe>();
    int late = 0;
    // Each raise adds one more inner handler. The second raise runs the one added by the first but
    // not the one it adds itself, so late is 1, not 2.
    event.subscribe(owner, [&] { event.subscribe(owner, [&] { ++late; }); });
    event.raise();
    EXPECT_EQ(late, 0);
    event.raise();
    EXPECT_EQ(late, 1);
}

} // namespace
} // namespace ui::test
