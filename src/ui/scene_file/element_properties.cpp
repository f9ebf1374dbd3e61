/*
 * Turns the attributes written for an element in a scene file into calls on that element. Each
 * public function returns a table from attribute word to a small function, which parses the
 * property's text through the PropertyReader and stores the result. Setters run one property at a
 * time and know nothing of the others, so where one call takes two values, the setter reads the
 * second back from the element. Values that belong together, such as a slider's range or an
 * object's anchoring, are gathered in a draft instead. The tables are built on first use and then
 * shared, as they hold no state of any one element.
 */
#include "ui/scene_file/element_properties.h"

#include <type_traits>

namespace ui::scene_file {

namespace {

// The attributes every element takes, plus those of controls.
template <class E>
Setters<E> withCommon(Setters<E> setters) {
    // The table arrives by value, so these entries go into this function's own copy, which is
    // moved out on return. The lambdas capture nothing: reader, element and property all come as
    // arguments.
    setters.emplace("enabled", [](const PropertyReader& r, E& e, const Property& p) {
        e.setEnabled(r.flag(p));
    });
    // Decided at compile time: for a type not derived from Selectable the branch is dropped, so
    // that type need not have setInteractable or setDescription for the template to compile.
    if constexpr (std::is_base_of_v<Selectable, E>) {
        setters.emplace("interactable", [](const PropertyReader& r, E& e, const Property& p) {
            e.setInteractable(r.flag(p));
        });
        // Free text, passed on exactly as written, hence the unused reader.
        setters.emplace("description", [](const PropertyReader&, E& e, const Property& p) {
            e.setDescription(p.value);
        });
    }
    return setters;
}

const std::vector<Choice<Align>> horizontalAligns = {
    {"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}};
// Both axes share Align and differ only in their words. Start is the left on one axis and the top
// on the other, which agrees with how the margins are assigned below.
const std::vector<Choice<Align>> verticalAligns = {
    {"top", Align::Start}, {"middle", Align::Center}, {"bottom", Align::End}};
// Used for both child-width and child-height, so a word added here is accepted on both axes.
const std::vector<Choice<ChildSizing>> childSizings = {{"fixed", ChildSizing::Fixed},
                                                       {"fill", ChildSizing::Fill},
                                                       {"fit", ChildSizing::Fit},
                                                       {"anchored", ChildSizing::Anchored}};

// An axis is either stretched or placed at one of the three alignments.
std::vector<Choice<std::optional<Align>>> withStretch(const std::vector<Choice<Align>>& aligns) {
    // An empty optional stands for stretching. From the horizontal words this makes four choices:
    // left, center and right with their Align, and stretch with no value.
    std::vector<Choice<std::optional<Align>>> choices;
    for (const Choice<Align>& choice : aligns) {
        choices.push_back({choice.word, choice.value});
    }
    choices.push_back({"stretch", std::nullopt});
    return choices;
}

// Built from the alignment lists above while the program starts. Variables in one source file are
// initialised in the order they are defined, so these two must stay below the lists they read.
const std::vector<Choice<std::optional<Align>>> horizontalPlacements =
    withStretch(horizontalAligns);
const std::vector<Choice<std::optional<Align>>> verticalPlacements = withStretch(verticalAligns);

// Sets one axis of the anchoring from its word. "right" gives Fixed with Align::End; "stretch"
// gives Stretch and leaves the alignment as it was. Margins, share, maximum and fit of the axis
// are untouched, so they may be set before or after.
void setAxis(const PropertyReader& reader, AxisAnchoring& axis, const Property& property,
             const std::vector<Choice<std::optional<Align>>>& placements) {
    // An empty result here is a valid choice, "stretch", and not a failed read.
    const std::optional<Align> align = reader.choose(property, placements);
    axis.mode = align ? AnchorMode::Fixed : AnchorMode::Stretch;
    axis.align = align.value_or(axis.align);
}

} // namespace

// Tag, focus scope, active state, size and position go straight to the object. The alignment,
// margin, share, maximum and fit attributes only fill the draft's anchoring; no setter here hands
// it to the object, so whoever owns the draft must do that once the properties are read.
const Setters<ObjectDraft>& objectSetters() {
    static const Setters<ObjectDraft> setters = {
        {"tag", [](const PropertyReader&, ObjectDraft& d,
                   const Property& p) { d.object.setTag(p.value); }},
        {"focus-scope", [](const PropertyReader& r, ObjectDraft& d,
                           const Property& p) { d.object.setFocusScope(r.flag(p)); }},
        {"active", [](const PropertyReader& r, ObjectDraft& d,
                      const Property& p) { d.object.setActive(r.flag(p)); }},
        {"size", [](const PropertyReader& r, ObjectDraft& d,
                    const Property& p) { d.object.setSize(r.read(p, readSize, "width,height")); }},
        {"position",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             // The last argument of read describes the accepted form in words; keep it in step
             // with the parser passed before it.
             d.object.setLocalPosition(r.read(p, readVec3, "x,y or x,y,z"));
         }},
        {"align-x",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             setAxis(r, d.anchoring.horizontal, p, horizontalPlacements);
         }},
        {"align-y",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             setAxis(r, d.anchoring.vertical, p, verticalPlacements);
         }},
        {"margins",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             // The order is left, right, top, bottom, not clockwise. "10,20,30,40" gives the
             // horizontal axis 10 at its start and 20 at its end, and the vertical axis 30 and 40.
             const Padding m = r.read(p, readPadding, "one number or left,right,top,bottom");
             d.anchoring.horizontal.marginStart = m.left;
             d.anchoring.horizontal.marginEnd = m.right;
             d.anchoring.vertical.marginStart = m.top;
             d.anchoring.vertical.marginEnd = m.bottom;
         }},
        {"share-x", [](const PropertyReader& r, ObjectDraft& d,
                       const Property& p) { d.anchoring.horizontal.share = r.share(p); }},
        {"share-y", [](const PropertyReader& r, ObjectDraft& d,
                       const Property& p) { d.anchoring.vertical.share = r.share(p); }},
        {"max-width",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             d.anchoring.horizontal.maxExtent = r.nonNegative(p);
         }},
        {"max-height",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             d.anchoring.vertical.maxExtent = r.nonNegative(p);
         }},
        {"fit",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             // The numbers are bit masks, 1 for width and 2 for height, so "both" is 3. The type
             // is spelled out because a braced list gives the compiler nothing to deduce it from.
             const int axes =
                 r.choose<int>(p, {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}});
             // Both flags are written each time, so "none" clears them. For "height", 2 & 1 is 0
             // and 2 & 2 is not, so only the vertical axis fits its content.
             d.anchoring.horizontal.fitContent = (axes & 1) != 0;
             d.anchoring.vertical.fitContent = (axes & 2) != 0;
         }},
    };
    return setters;
}

// Edge and shadow are each set as a pair but written as two attributes. Their setters replace one
// half and pass the current other half back, so the two can come in either order.
const Setters<Image>& imageSetters() {
    static const Setters<Image> setters = withCommon<Image>({
        {"colour",
         [](const PropertyReader& r, Image& i, const Property& p) { i.setColor(r.color(p)); }},
        {"picture", [](const PropertyReader& r, Image& i,
                       const Property& p) { i.setPicture(r.picture(p.value, p.line)); }},
        {"mode", [](const PropertyReader& r, Image& i,
                    const Property& p) { i.setDrawMode(r.read(p, readDrawMode, drawModeSyntax)); }},
        {"corner-radius", [](const PropertyReader& r, Image& i,
                             const Property& p) { i.setCornerRadius(r.nonNegative(p)); }},
        {"edge-colour",
         [](const PropertyReader& r, Image& i, const Property& p) {
             // With edge-width 2 already read, this stores the new colour with width 2; read
             // first, it keeps the width the image has, and edge-width then keeps this colour.
             i.setEdge({r.color(p), i.edge().width});
         }},
        {"edge-width",
         [](const PropertyReader& r, Image& i, const Property& p) {
             i.setEdge({i.edge().colour, r.nonNegative(p)});
         }},
        {"shadow-colour",
         [](const PropertyReader& r, Image& i, const Property& p) {
             // Same scheme as the edge: the depth is read back, since passing a fixed one would
             // undo an earlier shadow-depth.
             i.setShadow({r.color(p), i.shadow().depth});
         }},
        {"shadow-depth",
         [](const PropertyReader& r, Image& i, const Property& p) {
             i.setShadow({i.shadow().colour, r.nonNegative(p)});
         }},
    });
    return setters;
}

const Setters<Label>& labelSetters() {
    static const Setters<Label> setters = withCommon<Label>({
        {"text", [](const PropertyReader&, Label& l, const Property& p) { l.setText(p.value); }},
        {"font-size", [](const PropertyReader& r, Label& l,
                         const Property& p) { l.setFontSize(r.nonNegative(p)); }},
        {"bold",
         [](const PropertyReader& r, Label& l, const Property& p) { l.setBold(r.flag(p)); }},
        {"colour",
         [](const PropertyReader& r, Label& l, const Property& p) { l.setColor(r.color(p)); }},
        {"align",
         [](const PropertyReader& r, Label& l, const Property& p) {
             // setAlignment takes both axes at once, so the vertical one is passed back unchanged;
             // otherwise "align" would overwrite an earlier "valign".
             l.setAlignment(
                 r.choose<HorizontalAlignment>(p, {{"left", HorizontalAlignment::Left},
                                                   {"center", HorizontalAlignment::Center},
                                                   {"right", HorizontalAlignment::Right},
                                                   {"justified", HorizontalAlignment::Justified}}),
                 l.verticalAlignment());
         }},
        {"valign",
         [](const PropertyReader& r, Label& l, const Property& p) {
             // The mirror of "align": the horizontal half is kept. This axis has no counterpart to
             // "justified".
             l.setAlignment(
                 l.horizontalAlignment(),
                 r.choose<VerticalAlignment>(p, {{"top", VerticalAlignment::Top},
                                                 {"middle", VerticalAlignment::Middle},
                                                 {"bottom", VerticalAlignment::Bottom}}));
         }},
        {"wrap",
         [](const PropertyReader& r, Label& l, const Property& p) { l.setWraps(r.flag(p)); }},
    });
    return setters;
}

// A button has no attributes of its own here; the empty table is filled by withCommon alone.
const Setters<Button>& buttonSetters() {
    static const Setters<Button> setters = withCommon<Button>({});
    return setters;
}

// The state goes in through the silent setter, as do a dropdown's value and an input field's text.
// A new attribute that sets a control's value should follow them.
const Setters<Toggle>& toggleSetters() {
    static const Setters<Toggle> setters = withCommon<Toggle>({
        {"on", [](const PropertyReader& r, Toggle& t,
                  const Property& p) { t.setIsOnSilently(r.flag(p)); }},
    });
    return setters;
}

const Setters<Dropdown>& dropdownSetters() {
    static const Setters<Dropdown> setters = withCommon<Dropdown>({
        {"value",
         [](const PropertyReader& r, Dropdown& d, const Property& p) {
             d.setValueSilently(r.read(p, readInt32, "a whole number"));
         }},
    });
    return setters;
}

// Child alignment and child sizing are pairs like an image's edge: each setter changes one axis
// and reads the other from the group. Spacing uses the plain number reader, whereas sizes such as
// a corner radius use nonNegative.
const Setters<LayoutGroup>& layoutSetters() {
    static const Setters<LayoutGroup> setters = withCommon<LayoutGroup>({
        {"direction",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setDirection(r.choose<Direction>(
                 p, {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}}));
         }},
        {"padding",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setPadding(r.read(p, readPadding, "one number or left,right,top,bottom"));
         }},
        {"spacing", [](const PropertyReader& r, LayoutGroup& g,
                       const Property& p) { g.setSpacing(r.number(p)); }},
        {"child-align-x",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setChildAlignment(r.choose<Align>(p, horizontalAligns), g.childAlignmentVertical());
         }},
        {"child-align-y",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setChildAlignment(g.childAlignmentHorizontal(), r.choose<Align>(p, verticalAligns));
         }},
        {"child-width",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             // Only the width rule changes; the height rule is passed back, so child-width and
             // child-height do not depend on their order.
             g.setChildSizing(r.choose<ChildSizing>(p, childSizings), g.childHeight());
         }},
        {"child-height",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setChildSizing(g.childWidth(), r.choose<ChildSizing>(p, childSizings));
         }},
    });
    return setters;
}

// The target is a draft, so the common attributes are written out by hand and act on d.slider; one
// added to withCommon must be added here too. The range and value are only stored: a value of 50
// listed before a max of 100 is not measured against the old range. The draft's owner applies all
// three afterwards.
const Setters<SliderDraft>& sliderSetters() {
    static const Setters<SliderDraft> setters = {
        {"enabled", [](const PropertyReader& r, SliderDraft& d,
                       const Property& p) { d.slider.setEnabled(r.flag(p)); }},
        {"interactable", [](const PropertyReader& r, SliderDraft& d,
                            const Property& p) { d.slider.setInteractable(r.flag(p)); }},
        {"description", [](const PropertyReader&, SliderDraft& d,
                           const Property& p) { d.slider.setDescription(p.value); }},
        {"whole-numbers", [](const PropertyReader& r, SliderDraft& d,
                             const Property& p) { d.slider.setWholeNumbers(r.flag(p)); }},
        {"min",
         [](const PropertyReader& r, SliderDraft& d, const Property& p) { d.min = r.number(p); }},
        {"max",
         [](const PropertyReader& r, SliderDraft& d, const Property& p) { d.max = r.number(p); }},
        {"value",
         [](const PropertyReader& r, SliderDraft& d, const Property& p) { d.value = r.number(p); }},
    };
    return setters;
}

// The two entries with empty bodies keep their words in the table, so that looking them up
// succeeds although nothing is stored on the field here.
const Setters<InputField>& inputSetters() {
    static const Setters<InputField> setters = withCommon<InputField>({
        {"text", [](const PropertyReader&, InputField& f,
                    const Property& p) { f.setTextSilently(p.value); }},
        {"content-type",
         [](const PropertyReader& r, InputField& f, const Property& p) {
             f.setContentType(r.choose<ContentType>(p, {{"standard", ContentType::Standard},
                                                        {"integer", ContentType::Integer},
                                                        {"decimal", ContentType::Decimal}}));
         }},
        {"read-only", [](const PropertyReader& r, InputField& f,
                         const Property& p) { f.setReadOnly(r.flag(p)); }},
        // The label's and the placeholder's objects may be declared after the field: the builder
        // links them at the end.
        {"text-label", [](const PropertyReader&, InputField&, const Property&) {}},
        {"placeholder", [](const PropertyReader&, InputField&, const Property&) {}},
    });
    return setters;
}

// Elasticity and enabled go straight to the view, while the content and the two directions wait in
// the draft. As with sliders, "enabled" is repeated here because withCommon would act on the draft
// itself.
const Setters<ScrollDraft>& scrollSetters() {
    static const Setters<ScrollDraft> setters = {
        {"enabled", [](const PropertyReader& r, ScrollDraft& d,
                       const Property& p) { d.view.setEnabled(r.flag(p)); }},
        {"content",
         [](const PropertyReader&, ScrollDraft& d, const Property& p) { d.content = p; }},
        {"vertical", [](const PropertyReader& r, ScrollDraft& d,
                        const Property& p) { d.vertical = r.flag(p); }},
        {"horizontal", [](const PropertyReader& r, ScrollDraft& d,
                          const Property& p) { d.horizontal = r.flag(p); }},
        {"elasticity", [](const PropertyReader& r, ScrollDraft& d,
                          const Property& p) { d.view.setElasticity(r.nonNegative(p)); }},
    };
    return setters;
}

// Writes plain fields of the clip. An attribute that is absent leaves its field at the clip's own
// default.
const Setters<AnimationClip>& clipSetters() {
    static const Setters<AnimationClip> setters = {
        {"name",
         [](const PropertyReader&, AnimationClip& c, const Property& p) { c.name = p.value; }},
        {"when",
         [](const PropertyReader& r, AnimationClip& c, const Property& p) {
             // Only the bare word matches: "shown=true" goes on to the flag form below, with a
             // flag called "shown". Neither form clears what the other has set.
             if (p.value == "shown") {
                 c.whenShown = true;
                 return;
             }
             // "open=true" has its first '=' at 4, so the flag is "open" and the text from 5 on,
             // "true", is read as the boolean.
             const auto equals = p.value.find('=');
             // The npos test must come first: npos + 1 wraps to 0, so a bare "true" would be read
             // as a boolean from its start and accepted as a flag without any '='.
             const auto value = equals == std::string::npos
                                    ? std::nullopt
                                    : readBool(std::string_view(p.value).substr(equals + 1));
             // Position 0 means an empty flag name, as in "=true". An empty value covers both a
             // missing '=' and a right side that is no boolean. The code after this dereferences
             // the value, so it relies on fail not returning.
             if (equals == 0 || !value) {
                 r.fail(p.line, "'when' is shown, FLAG=true or FLAG=false, not '" + p.value + "'");
             }
             // The name is everything before the '=', with no trimming, so a space there becomes
             // part of the flag's name.
             c.whenFlag = FlagTrigger{p.value.substr(0, equals), *value};
         }},
        {"duration", [](const PropertyReader& r, AnimationClip& c,
                        const Property& p) { c.duration = r.nonNegative(p); }},
        {"easing",
         [](const PropertyReader& r, AnimationClip& c, const Property& p) {
             c.easing = r.choose<Easing>(p, {{"linear", Easing::Linear},
                                             {"ease-in", Easing::EaseIn},
                                             {"ease-out", Easing::EaseOut},
                                             {"ease-in-out", Easing::EaseInOut}});
         }},
        {"hide-at-end", [](const PropertyReader& r, AnimationClip& c,
                           const Property& p) { c.hideAtEnd = r.flag(p); }},
        {"interrupted",
         [](const PropertyReader& r, AnimationClip& c, const Property& p) {
             c.whenInterrupted = r.choose<Interruption>(
                 p, {{"reverse", Interruption::Reverse}, {"finish", Interruption::Finish}});
         }},
    };
    return setters;
}

} // namespace ui::scene_file
