#include "test_world.h"
#include "ui/input_actions.h"
#include "ui/keyboard_focus.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// A page with a back button, a button and a field, and a menu over it: a shade that closes the
// menu when tapped, and a panel, the focus scope, with its close button and one entry.
class KeyboardFocus : public ::testing::Test {
protected:
    KeyboardFocus() {
        backButton.setTag(std::string(backActionTag));
        closeButton.setTag(std::string(backActionTag));
        panel.setFocusScope(true);
        for (SceneObject* object : {&backButton, &pageButton, &shade, &closeButton, &entry}) {
            object->addElement<Button>().addListener(
                [this, object] { pressed.push_back(object->name()); });
        }
        field.addElement<InputField>().onEndEdit().addListener(
            [this](const std::string&) { pressed.push_back("field finished"); });
        menu.setActive(false);
    }

    std::vector<std::string> tabs(FocusStep step, int count) {
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            SceneObject* next = focusStepTarget(scene, step);
            if (next == nullptr) {
                break;
            }
            focus(*next);
            visited.push_back(next->name());
        }
        return visited;
    }

    using Names = std::vector<std::string>;
    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& page = world.add("page");
    SceneObject& backButton = world.add("back", &page);
    SceneObject& pageButton = world.add("button", &page);
    SceneObject& field = world.add("field", &page);
    SceneObject& menu = world.add("menu");
    SceneObject& shade = world.add("shade", &menu);
    SceneObject& panel = world.add("panel", &menu);
    SceneObject& closeButton = world.add("close", &panel);
    SceneObject& entry = world.add("entry", &panel);
    std::vector<std::string> pressed;
};

TEST_F(KeyboardFocus, TabGoesRoundTheShownControlsBothWays) {
    EXPECT_EQ(tabs(FocusStep::Next, 4), (Names{"back", "button", "field", "back"}));
    EXPECT_EQ(tabs(FocusStep::Previous, 2), (Names{"field", "button"}));

    pageButton.button()->setInteractable(false);
    // The focused button now refuses: Tab starts again at the first control and skips it.
    EXPECT_EQ(tabs(FocusStep::Next, 2), (Names{"back", "field"}));
}

TEST_F(KeyboardFocus, AnOpenScopeKeepsTabInsideItAndLeavesTheShadeOut) {
    focus(pageButton);
    menu.setActive(true);
    EXPECT_EQ(openFocusScope(scene), &panel);
    EXPECT_EQ(tabs(FocusStep::Next, 3), (Names{"close", "entry", "close"}));
    EXPECT_EQ(tabs(FocusStep::Previous, 2), (Names{"entry", "close"}));

    menu.setActive(false);
    EXPECT_EQ(openFocusScope(scene), nullptr);
    EXPECT_EQ(tabs(FocusStep::Next, 1), (Names{"back"}));
}

TEST_F(KeyboardFocus, EscapePressesTheBackActionOfTheOpenScopeOrElseOfThePage) {
    EXPECT_TRUE(pressBackAction(scene));
    menu.setActive(true);
    EXPECT_TRUE(pressBackAction(scene));
    closeButton.button()->setInteractable(false);
    EXPECT_FALSE(pressBackAction(scene)); // the page's back button stays out of reach
    EXPECT_EQ(pressed, (Names{"back", "close"}));
}

TEST_F(KeyboardFocus, KeysActOnlyOnAFocusedControlInsideTheOpenScope) {
    focus(field);
    EXPECT_EQ(keyTarget(scene), &field);
    menu.setActive(true);
    EXPECT_EQ(keyTarget(scene), nullptr);
    focus(entry);
    EXPECT_EQ(keyTarget(scene), &entry);
    menu.setActive(false);
    EXPECT_EQ(keyTarget(scene), nullptr); // hidden with the menu
}

TEST_F(KeyboardFocus, AHiddenControlNeverTakesTheFocus) {
    scene.setFocus(&entry);
    EXPECT_EQ(scene.focused(), nullptr) << "the entry of the hidden menu";

    focus(field);
    scene.setFocus(&closeButton);
    EXPECT_EQ(scene.focused(), &field) << "the focus stays where it was";
    EXPECT_TRUE(pressed.empty()) << "and the field goes on editing";
}

TEST_F(KeyboardFocus, TheFollowerTakesTheFocusIntoAnOpeningScopeAndBackOutOfIt) {
    FocusScopeFollower follower;
    focus(pageButton);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &pageButton) << "no scope: the focus stays";

    menu.setActive(true);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &closeButton);
    focus(entry);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &entry) << "moving inside the open scope is left alone";

    menu.setActive(false);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &pageButton);

    // Closed after the focus was put elsewhere outside it: the focus stays there.
    menu.setActive(true);
    follower.follow(scene);
    focus(field);
    menu.setActive(false);
    follower.follow(scene);
    EXPECT_EQ(scene.focused(), &field);
}

// The scope that holds the keyboard is the shown one drawn on top, the last in tree order: a later
// sibling's subtree, a scope inside another, a clone placed first or last; hidden, template and
// destroyed scopes count for nothing.
TEST_F(KeyboardFocus, TheOpenScopeIsTheLastShownInTreeOrder) {
    menu.setActive(true);
    EXPECT_EQ(openFocusScope(scene), &panel);

    SceneObject& inner = world.add("inner", &panel);
    inner.setFocusScope(true);
    EXPECT_EQ(openFocusScope(scene), &inner) << "a scope inside the open one";
    inner.setActive(false);
    EXPECT_EQ(openFocusScope(scene), &panel) << "a hidden scope";

    SceneObject& dialog = world.add("dialog", &world.scene.templates());
    dialog.setFocusScope(true);
    EXPECT_EQ(openFocusScope(scene), &panel) << "a template is not shown";
    SceneObject& first = scene.instantiate(dialog, page, Placement::First);
    EXPECT_EQ(openFocusScope(scene), &panel) << "a clone in the page, which comes before the menu";
    SceneObject& last = scene.instantiate(dialog, scene.root(), Placement::Last);
    EXPECT_EQ(openFocusScope(scene), &last);

    scene.destroy(last);
    EXPECT_EQ(openFocusScope(scene), &panel);
    menu.setActive(false);
    EXPECT_EQ(openFocusScope(scene), &first);
    first.setFocusScope(false);
    EXPECT_EQ(openFocusScope(scene), nullptr);
}

} // namespace
} // namespace ui::test
