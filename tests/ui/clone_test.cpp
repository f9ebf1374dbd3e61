/*
 * Checks what Scene::instantiate carries over from a template and what it leaves behind. The row
 * lives under scene.templates(), where tag lookup and component start pass it by; the tests clone
 * it and compare the copy with the original. References and scene bindings that point into the row
 * are redirected to the matching objects of the clone, and those that point outside are kept.
 * Listeners and validators added at run time are not copied.
 */
#include "test_world.h"
#include "ui/input_actions.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// A row template like the activity rows: a switch whose change is bound in the scene to the
// row's own component, a minutes field shown through a child label, and a component whose fields
// point into the row and out of it.
class Cloning : public ::testing::Test {
protected:
    Cloning() {
        row.setTag("ChoiseObject");
        auto& toggle = sw.addElement<Toggle>();
        auto& field = minutes.addElement<InputField>();
        minutesText.addElement<TextLabel>();
        field.setTextComponent(minutesText.ref());
        field.setPlaceholder(minutesHint.ref());
        probe.target = sw.ref();
        probe.targets = {minutes.ref(), outside.ref()};
        probe.label = "row";
        // One binding targets the row and the next an object outside it, so a change of the
        // clone's switch shows which targets moved with the clone.
        auto bound =
            Binding::make(row.ref(), Probe::type(), "TakeBool", EventValue{}, ArgumentKind::Bool);
        toggle.onValueChanged().addBinding(bound.value());
        // The last argument is the kind of value the toggle's event carries; Ping takes none of
        // it, because an empty BindingArgument passes nothing on.
        auto boundOutside = Binding::make(outside.ref(), Probe::type(), "Ping", BindingArgument{},
                                          ArgumentKind::Bool);
        toggle.onValueChanged().addBinding(boundOutside.value());
    }

    // Order matters twice: later members refer to earlier ones, and creation order fixes the child
    // indices used below. Under row the switch is 0 and minutes is 1; under minutes the text is 0
    // and the hint is 1.
    TestWorld world;
    Scene& scene = world.scene;
    SceneObject& outside = world.add("outside");
    Probe& outsideProbe = outside.addComponent<Probe>();
    SceneObject& container = world.add("container");
    SceneObject& row = scene.createObject("row", scene.templates());
    Probe& probe = row.addComponent<Probe>();
    SceneObject& sw = world.add("switch", &row);
    SceneObject& minutes = world.add("minutes", &row);
    SceneObject& minutesText = world.add("text", &minutes);
    SceneObject& minutesHint = world.add("hint", &minutes);
};

TEST_F(Cloning, ClonesGoLastOrFirstWithFreshIdsInDepthFirstOrder) {
    auto& a = scene.instantiate(row, container);
    auto& b = scene.instantiate(row, container, Placement::First);
    EXPECT_EQ(container.children(), (std::vector<SceneObject*>{&b, &a}));
    // Ids rise along the walk a, its switch, its minutes, the text, and only then b, so one clone
    // is numbered before the next begins.
    EXPECT_GT(a.id(), row.id());
    EXPECT_LT(a.id(), a.child(0)->id());
    EXPECT_LT(a.child(0)->id(), a.child(1)->id());
    EXPECT_LT(a.child(1)->id(), a.child(1)->child(0)->id());
    EXPECT_LT(a.child(1)->child(0)->id(), b.id());
    // Found by tag now, in creation order, while the template is not.
    EXPECT_EQ(scene.findAllWithTag("ChoiseObject"), (std::vector<SceneObject*>{&a, &b}));
}

TEST_F(Cloning, ReferencesIntoTheTemplatePointIntoTheClone) {
    auto& clone = scene.instantiate(row, container);
    Probe* copy = &probeOf(clone);
    EXPECT_NE(copy, &probe);
    EXPECT_EQ(copy->label, "row");
    EXPECT_EQ(copy->target.get(), clone.child(0));
    ASSERT_EQ(copy->targets.size(), 2u);
    EXPECT_EQ(copy->targets[0].get(), clone.child(1));
    EXPECT_EQ(copy->targets[1].get(), &outside); // outside the template: unchanged
    EXPECT_EQ(clone.child(1)->input()->textComponent().get(), clone.child(1)->child(0));
    EXPECT_EQ(clone.child(1)->input()->placeholder().get(), clone.child(1)->child(1));
    // The template itself is untouched.
    EXPECT_EQ(probe.target.get(), &sw);
}

TEST_F(Cloning, SceneBindingsFollowTheCloneAndRunTimeListenersStayBehind) {
    int templateListenerCalls = 0;
    sw.toggle()->onValueChanged().addListener([&](bool) { ++templateListenerCalls; });
    // Answers zero, meaning refusal, for every character, so a copied validator would keep the
    // clone's field empty.
    minutes.input()->addValidator([](const std::string&, int, char32_t) { return U'\0'; });

    auto& clone = scene.instantiate(row, container);
    // Fires both copied bindings: one has to reach the clone's own Probe, the other still the
    // Probe on outside.
    ASSERT_TRUE(setToggle(*clone.child(0), true));

    EXPECT_EQ(probeOf(clone).calls, (std::vector<std::string>{"TakeBool true"}));
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(outsideProbe.calls, (std::vector<std::string>{"Ping"}));
    EXPECT_EQ(templateListenerCalls, 0);
    // The template's refusing validator was not copied.
    EXPECT_TRUE(typeText(*clone.child(1), "30"));
    EXPECT_EQ(clone.child(1)->child(0)->text()->text(), "30");
}

TEST_F(Cloning, ClonedComponentsStartAtTheNextFrameWhenShown) {
    auto& shown = scene.instantiate(row, container);
    auto& hidden = scene.instantiate(row, scene.templates());
    EXPECT_TRUE(probeOf(shown).calls.empty());
    // An advance of 0 s still runs a frame, which is where pending starts are made. Until then a
    // caller can fill in the clone's fields.
    scene.advance(0);
    EXPECT_EQ(probeOf(shown).calls, (std::vector<std::string>{"start"}));
    // This clone was placed among the templates, so it is not shown and must not start.
    EXPECT_TRUE(probeOf(hidden).calls.empty());
    EXPECT_TRUE(probe.calls.empty());
}

} // namespace
} // namespace ui::test
