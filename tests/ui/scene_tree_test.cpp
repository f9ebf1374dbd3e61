/*
 * Exercises the object tree underneath the controls: what counts as shown, what lookups and
 * searches find, when destroyed objects go, and which changes raise a revision. Each test builds
 * its own small tree in a fresh world and asks the scene or its objects directly. Activity runs
 * through most of it, since a hidden ancestor takes a whole subtree out of tag lookups, searches
 * and clicks. Destruction depends on timing: inside runEvent it waits for the event to end,
 * outside it happens at once.
 */
#include "test_world.h"
#include "ui/input_actions.h"
#include "ui/stop.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

class SceneTree : public ::testing::Test {
protected:
    TestWorld world;
    Scene& scene = world.scene;
};

TEST_F(SceneTree, AnObjectIsShownOnlyWhenItAndEveryAncestorAreActive) {
    struct Case {
        bool panel, row, cell, shown;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << c.row << c.cell);
        auto& panel = world.add("panel");
        auto& row = world.add("row", &panel);
        auto& cell = world.add("cell", &row);
        panel.setActive(c.panel);
        row.setActive(c.row);
        cell.setActive(c.cell);
        EXPECT_EQ(cell.activeInHierarchy(), c.shown);
        // An object's own flag is not touched by its ancestors: in the second case the cell is not
        // shown, yet activeSelf stays true.
        EXPECT_EQ(cell.activeSelf(), c.cell);
    }
}

TEST_F(SceneTree, TagLookupsSeeShownObjectsInCreationOrder) {
    auto& screens = world.add("screens");
    auto& later = world.add("later", &screens);
    auto& first = scene.createObject("first", screens, Placement::First);
    auto& hidden = world.add("hidden");
    auto& insideHidden = world.add("insideHidden", &hidden);
    for (SceneObject* o : {&later, &first, &insideHidden}) {
        o->setTag("screen");
    }
    // Only the parent is hidden; insideHidden stays active itself and must still drop out of the
    // lookups.
    hidden.setActive(false);

    // Creation order, not tree order: "later" was made before "first" though it sits after it.
    EXPECT_EQ(scene.findAllWithTag("screen"), (std::vector<SceneObject*>{&later, &first}));
    EXPECT_EQ(scene.findWithTag("screen"), &later);
    EXPECT_EQ(scene.findWithTag("nothing"), nullptr);
    // Showing the parent brings the object back under its tag without the tag being set again.
    hidden.setActive(true);
    EXPECT_EQ(scene.findAllWithTag("screen").size(), 3u);
    // A new tag replaces the old one in lookups.
    first.setTag("menu");
    EXPECT_EQ(scene.findAllWithTag("screen"), (std::vector<SceneObject*>{&later, &insideHidden}));
    EXPECT_EQ(scene.findWithTag("menu"), &first);
}

TEST_F(SceneTree, TemplatesAreNeverShownNorFound) {
    // The row is never set inactive; lying under templates() is enough to keep it from being shown
    // or found by tag.
    auto& row = scene.createObject("row", scene.templates());
    row.setTag("ChoiseObject");
    EXPECT_FALSE(row.activeInHierarchy());
    EXPECT_EQ(scene.findWithTag("ChoiseObject"), nullptr);
}

TEST_F(SceneTree, DestroyedObjectsStayUntilTheEventEnds) {
    auto& list = world.add("list");
    auto& row = world.add("row", &list);
    auto& cell = world.add("cell", &row);
    row.setTag("entry");
    // Taken beforehand because row and cell may not be touched once the event has ended, while a
    // Ref can still be asked whether its object lives.
    const Ref rowRef = row.ref();
    const Ref cellRef = cell.ref();

    scene.runEvent([&] {
        scene.destroy(row);
        scene.destroy(row); // asking twice is harmless
        // Until the event ends, a destroyed row is still counted, found by tag and reachable by
        // its Ref; only isBeingDestroyed tells it apart.
        EXPECT_EQ(list.childCount(), 1u);
        EXPECT_EQ(scene.findWithTag("entry"), &row);
        EXPECT_TRUE(row.isBeingDestroyed());
        EXPECT_TRUE(rowRef);
    });

    EXPECT_EQ(list.childCount(), 0u);
    EXPECT_FALSE(rowRef);
    EXPECT_FALSE(cellRef); // the subtree goes with it
    // A Ref whose object has gone tests false but is not empty, which sets it apart from one that
    // never pointed at anything.
    EXPECT_FALSE(rowRef.empty());
    EXPECT_EQ(scene.findWithTag("entry"), nullptr);
}

TEST_F(SceneTree, DestroyOutsideAnEventTakesEffectAtOnce) {
    auto& row = world.add("row");
    const Ref ref = row.ref();
    scene.destroy(row);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(SceneTree, AFailingEventStillCarriesOutItsDestructions) {
    auto& row = world.add("row");
    const Ref ref = row.ref();
    // The capture must start before the event, because runEvent reports the error on stderr while
    // it runs.
    testing::internal::CaptureStderr();
    scene.runEvent([&] {
        scene.destroy(row);
        throw std::runtime_error("bad input");
    });
    // The exception does not leave runEvent: its message is written out, and the row destroyed
    // before the throw is gone all the same.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad input"), std::string::npos);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTree, AnOperationStoppedForAMissingObjectEndsItsEventQuietly) {
    auto& row = world.add("row");
    bool after = false;
    testing::internal::CaptureStderr();
    scene.runEvent([&] {
        scene.destroy(row);
        require(Ref()); // an empty reference stops the operation
        after = true;
    });
    // Unlike the error in the test above, a stop by require writes nothing. It does skip the rest
    // of the event, and the destruction asked for before it is still carried out.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(after);
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(SceneTree, SearchesGoDepthFirstRootFirstThroughShownObjectsOnly) {
    // row
    // ├── name (label)
    // ├── box (hidden) ── hiddenLabel (label)
    // └── hint
    //     └── deep (label)
    // row itself carries a label too.
    auto& row = world.add("row");
    auto& name = world.add("name", &row);
    auto& box = world.add("box", &row);
    auto& hiddenLabel = world.add("hiddenLabel", &box);
    auto& hint = world.add("hint", &row);
    auto& deep = world.add("deep", &hint);
    for (SceneObject* o : {&row, &name, &hiddenLabel, &deep}) {
        o->addElement<TextLabel>().setText(o->name());
    }
    // Hides the label below the box too, although hiddenLabel itself stays active.
    box.setActive(false);

    std::vector<std::string> found;
    for (TextLabel* label : row.findAllInChildren<TextLabel>()) {
        found.push_back(label->text());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"row", "name", "deep"}));
    // The hint has no label of its own, so the search goes on down to deep. On an object text()
    // gives its label, on a label its string.
    EXPECT_EQ(hint.findInChildren<TextLabel>(), deep.text());
    EXPECT_EQ(row.findInChildren<Toggle>(), nullptr);
    // The third direct child counts the hidden one.
    EXPECT_EQ(row.child(2), &hint);
    // An index past the last child gives null.
    EXPECT_EQ(row.child(3), nullptr);

    // The row is part of its own search, but once hidden it yields neither its own label nor those
    // below it.
    row.setActive(false);
    EXPECT_TRUE(row.findAllInChildren<TextLabel>().empty());
}

TEST_F(SceneTree, SearchesFindComponentsToo) {
    auto& row = world.add("row");
    auto& inner = world.add("inner", &row);
    auto& probe = inner.addComponent<Probe>();
    EXPECT_EQ(row.findInChildren<Probe>(), &probe);
    EXPECT_EQ(row.findInChildren<OtherProbe>(), nullptr);
    EXPECT_EQ(inner.component<Probe>(), &probe);
    // The lookup by a type value has to agree with the one by template argument, including null
    // for a class the object lacks.
    EXPECT_EQ(inner.componentOfType(Probe::type()), &probe);
    EXPECT_EQ(inner.componentOfType(OtherProbe::type()), nullptr);

    // A component is found by its own class, not by one it derives from.
    auto& holder = world.add("other", &row);
    auto& other = holder.addComponent<OtherProbe>();
    EXPECT_EQ(holder.component<OtherProbe>(), &other);
    EXPECT_EQ(holder.component<Probe>(), nullptr);
    EXPECT_EQ(row.findInChildren<OtherProbe>(), &other);
}

// Two components that read the same file get one copy of it, made by the first.
TEST_F(SceneTree, SharedDataIsMadeOncePerSceneAndType) {
    // Both structs have the same single member, so nothing but their type can keep the two shared
    // values apart.
    struct Portions {
        std::string read;
    };
    struct Articles {
        std::string read;
    };
    int made = 0;
    // Counts each value really made. A second request for Portions must return the first one
    // without calling its maker, so three requests leave the count at 2.
    auto make = [&made](std::string text) {
        ++made;
        return text;
    };
    Portions& first = scene.shared<Portions>([&] { return Portions{make("portions")}; });
    Portions& second = scene.shared<Portions>([&] { return Portions{make("again")}; });
    Articles& articles = scene.shared<Articles>([&] { return Articles{make("articles")}; });
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.read, "portions");
    EXPECT_EQ(articles.read, "articles");
    EXPECT_EQ(made, 2);

    // Another scene starts with nothing shared and runs its own maker, although Portions already
    // exists in the first.
    TestWorld other;
    EXPECT_EQ(other.scene.shared<Portions>([] { return Portions{"other scene"}; }).read,
              "other scene");
}

TEST_F(SceneTree, RevisionsMoveWithEveryChange) {
    auto& panel = world.add("panel");
    auto& label = panel.addElement<TextLabel>();

    // True only if the object's revision and the scene's both rise, so a change that reached just
    // one of them would fail the checks.
    auto objectMoves = [&](auto change) {
        const auto before = panel.revision();
        const auto sceneBefore = scene.revision();
        change();
        return panel.revision() > before && scene.revision() > sceneBefore;
    };
    EXPECT_TRUE(objectMoves([&] { label.setText("Vitanor"); }));
    EXPECT_TRUE(objectMoves([&] { label.setColor(Color{1, 2, 3, 4}); }));
    EXPECT_TRUE(objectMoves([&] { panel.setSize(Size{10, 20}); }));
    EXPECT_TRUE(objectMoves([&] { panel.addElement<Image>().setColor(Color{0, 0, 0, 0}); }));
    EXPECT_FALSE(objectMoves([&] { label.setText("Vitanor"); })); // no change, no move

    // The structure revision follows adding, showing, hiding, reordering and destroying. A change
    // of text leaves it alone, though it raises the ordinary revisions.
    auto structureMoves = [&](auto change) {
        const auto before = scene.structureRevision();
        change();
        return scene.structureRevision() > before;
    };
    EXPECT_TRUE(structureMoves([&] { world.add("child", &panel); }));
    EXPECT_TRUE(structureMoves([&] { panel.setActive(false); }));
    EXPECT_TRUE(structureMoves([&] { panel.setActive(true); }));
    // Added outside the measured change, so that there is a child(1) to move and the rise comes
    // from the reordering alone.
    world.add("second", &panel);
    EXPECT_TRUE(structureMoves([&] { panel.child(1)->setSiblingIndex(0); }));
    EXPECT_TRUE(structureMoves([&] { scene.destroy(*panel.child(0)); }));
    EXPECT_FALSE(structureMoves([&] { label.setText("other"); }));
}

TEST_F(SceneTree, UserActionsOnHiddenOrNonInteractableControlsDoNothing) {
    auto& panel = world.add("panel");
    auto& button = world.add("button", &panel);
    int clicks = 0;
    button.addElement<Button>().addListener([&] { ++clicks; });

    EXPECT_TRUE(click(button));
    // The button stays active and interactable; its hidden parent alone makes the click fail.
    panel.setActive(false);
    EXPECT_FALSE(click(button));
    // Shown again, so that the next refusal can come only from the button not being interactable.
    panel.setActive(true);
    button.button()->setInteractable(false);
    EXPECT_FALSE(click(button));
    // The refused clicks must not reach the listener either, not merely return false.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ui::test
