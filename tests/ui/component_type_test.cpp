/*
 * Exercises access to components by name: a ComponentType finds fields and operations, a Binding
 * joins a target object and an operation to an argument, and a ComponentRegistry finds the types.
 * Kinds of values are checked early. A field compares the kind when it is set, and Binding::make
 * compares it once at creation, so invoke has only to find out whether the target is still there
 * and carries the component. A mismatch comes back as a failed result, and a Probe records the
 * calls that do arrive.
 */
#include "test_world.h"
#include "ui/registry.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

class ComponentTables : public ::testing::Test {
protected:
    TestWorld world;
    SceneObject& holder = world.add("holder");
    Probe& probe = holder.addComponent<Probe>();
};

TEST_F(ComponentTables, EveryFieldKindIsSetByName) {
    const ComponentType& type = Probe::type();
    struct Case {
        const char* field;
        FieldValue value;
    };
    const Case cases[] = {
        {"flag", true},
        {"number", std::int32_t{-7}},
        {"amount", 2.5f},
        {"alpha", std::uint8_t{240}},
        {"label", std::string("Vitanor")},
        {"tint", Color{41, 197, 100, 255}},
        {"mode", DrawMode::Tiled},
        {"target", holder.ref()},
        {"targets", std::vector<Ref>{holder.ref(), Ref()}},
        {"picture", Picture{"pattern-3"}},
        {"pictures", std::vector<Picture>{{"day-0"}, {"day-1"}}},
        {"document", TextResource{"Articles/HealthArticles", "<Articles/>"}},
    };
    // Ties the table to the type: a field added to Probe without a case here fails the test.
    ASSERT_EQ(type.fields().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const Field* field = type.findField(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->kind(), kindOf(c.value));
        EXPECT_TRUE(field->set(probe, c.value).ok());
        // The value must come back whole, including the empty Ref in second place of targets.
        EXPECT_EQ(field->get(probe), c.value);
    }
    EXPECT_EQ(probe.tint, (Color{41, 197, 100, 255}));
    EXPECT_EQ(probe.document.text, "<Articles/>");
}

TEST_F(ComponentTables, AFieldOfAnotherKindIsRefusedWithAMessage) {
    // findField answers null for an unknown name, so dereferencing it directly is right only for a
    // field that is known to exist.
    const Field& number = *Probe::type().findField("number");
    const auto set = number.set(probe, std::string("twelve"));
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().message, "field number holds a int32, not a string");
    // A refused set must leave the old value, here the initial 0, in place.
    EXPECT_EQ(probe.number, 0);
    EXPECT_EQ(Probe::type().findField("missing"), nullptr);
}

TEST_F(ComponentTables, OperationsAreFoundAndCheckedByArgumentKind) {
    const ComponentType& type = Probe::type();
    struct Case {
        const char* operation;
        ArgumentKind given;
        bool accepted;
    };
    // Kinds have to match exactly: a float is not converted for TakeInt, and neither a surplus
    // argument (Ping with Int) nor a missing one (TakeInt with None) is let through.
    const Case cases[] = {
        {"Ping", ArgumentKind::None, true},     {"Ping", ArgumentKind::Int, false},
        {"TakeInt", ArgumentKind::Int, true},   {"TakeInt", ArgumentKind::Float, false},
        {"TakeInt", ArgumentKind::None, false}, {"TakeString", ArgumentKind::String, true},
        {"TakeBool", ArgumentKind::Bool, true}, {"TakeFloat", ArgumentKind::Float, true},
        {"Missing", ArgumentKind::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto found = type.operationFor(c.operation, c.given);
        EXPECT_EQ(found.ok(), c.accepted) << found.error().message;
        // error() is read on accepted results too, so it must be callable there and give an empty
        // message.
        EXPECT_EQ(found.error().message.empty(), c.accepted);
    }
    EXPECT_EQ(type.operationFor("Missing", ArgumentKind::None).error().message,
              "Probe has no operation Missing");
}

TEST_F(ComponentTables, BindingsCallWithAConstantOrWithTheEventsValue) {
    // The last argument of make is the kind the event supplies. A constant does not depend on it,
    // so None will do, while EventValue needs the kind the operation takes.
    auto constant = Binding::make(holder.ref(), Probe::type(), "TakeInt", Argument{std::int32_t{3}},
                                  ArgumentKind::None);
    auto fromEvent = Binding::make(holder.ref(), Probe::type(), "TakeString", EventValue{},
                                   ArgumentKind::String);
    ASSERT_TRUE(constant.ok());
    ASSERT_TRUE(fromEvent.ok());
    // The constant 3 was fixed when the binding was made; the empty argument given here plays no
    // part in the call.
    constant.value().invoke(Argument{});
    fromEvent.value().invoke(Argument{std::string("30")});
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"TakeInt 3", "TakeString 30"}));

    // A dropdown's index cannot feed a string operation; a constant must match too.
    EXPECT_FALSE(
        Binding::make(holder.ref(), Probe::type(), "TakeString", EventValue{}, ArgumentKind::Int));
    EXPECT_FALSE(
        Binding::make(holder.ref(), Probe::type(), "TakeInt", Argument{2.0f}, ArgumentKind::None));
}

TEST_F(ComponentTables, ABindingWhoseTargetIsGoneOrLacksTheComponentDoesNothing) {
    auto& bare = world.add("bare");
    // make checks the operation against the component type, not against the object, so a binding
    // to an object without a Probe can be made and only invoke finds nothing to call.
    auto toBare =
        Binding::make(bare.ref(), Probe::type(), "Ping", BindingArgument{}, ArgumentKind::None);
    toBare.value().invoke(Argument{});
    auto toHolder = Binding::make(holder.ref(), OtherProbe::type(), "Ping", BindingArgument{},
                                  ArgumentKind::None);
    toHolder.value().invoke(Argument{}); // holder carries a Probe, not an OtherProbe
    EXPECT_TRUE(probe.calls.empty());

    auto gone =
        Binding::make(holder.ref(), Probe::type(), "Ping", BindingArgument{}, ArgumentKind::None);
    // The fixture's holder and probe must not be used after this, so nothing is compared below:
    // the test is that invoke returns quietly.
    world.scene.destroy(holder);
    gone.value().invoke(Argument{});
}

TEST(ComponentRegistry, FindsTypesByNameAndRefusesADuplicateName) {
    ComponentRegistry registry;
    EXPECT_TRUE(registry.add<Probe>());
    EXPECT_TRUE(registry.add<OtherProbe>());
    // Refused because the name is taken; the size of 2 below shows that nothing was added.
    EXPECT_FALSE(registry.add<Probe>());
    EXPECT_EQ(registry.find("Probe"), &Probe::type());
    // Lookup distinguishes capitals from small letters.
    EXPECT_EQ(registry.find("probe"), nullptr);
    EXPECT_EQ(registry.types().size(), 2u);
}

} // namespace
} // namespace ui::test
