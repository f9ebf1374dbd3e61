#include "ui/scene_file/scene_builder.h"

#include "platform/resources.h"
#include "ui/component_type.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/value_syntax.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <unordered_map>

namespace ui::scene_file {

namespace {

template <class T>
struct Choice {
    std::string_view word;
    T value;
};

// Turns attribute texts into values; a fault is thrown as SceneFileError.
class PropertyReader {
public:
    PropertyReader(const std::string& file, const platform::Resources& resources)
        : m_file(file), m_resources(resources) {}

    [[noreturn]] void fail(int line, std::string message) const {
        throw SceneFileError{m_file, line, std::move(message)};
    }

    // The value `reader` makes of the property's text; a fault saying what was expected otherwise.
    template <class Reader>
    auto read(const Property& property, Reader reader, std::string_view expected) const {
        auto value = reader(property.value);
        if (!value) {
            fail(property.line, "'" + property.name + "' needs " + std::string(expected) +
                                    ", not '" + property.value + "'");
        }
        return *value;
    }

    bool flag(const Property& property) const { return read(property, readBool, "true or false"); }
    float number(const Property& property) const {
        return read(property, readFloat, "a decimal number");
    }
    float nonNegative(const Property& property) const {
        const float value = number(property);
        if (value < 0) {
            fail(property.line,
                 "'" + property.name + "' needs a number from 0, not '" + property.value + "'");
        }
        return value;
    }
    // A share of the parent's extent, 0 to 1.
    float share(const Property& property) const {
        const float value = number(property);
        if (value < 0 || value > 1) {
            fail(property.line, "'" + property.name + "' needs a number from 0 to 1, not '" +
                                    property.value + "'");
        }
        return value;
    }
    Color color(const Property& property) const { return read(property, readColor, colorSyntax); }

    template <class T>
    T choose(const Property& property, const std::vector<Choice<T>>& choices) const {
        std::string words;
        for (const Choice<T>& choice : choices) {
            if (choice.word == property.value) {
                return choice.value;
            }
            words += (words.empty() ? "" : ", ") + std::string(choice.word);
        }
        fail(property.line,
             "'" + property.name + "' is one of " + words + ", not '" + property.value + "'");
    }

    // A picture that exists among the resources.
    Picture picture(const std::string& name, int line) const {
        if (!m_resources.picture(name)) {
            fail(line, "no picture '" + name + "' among the resources");
        }
        return Picture{name};
    }

    TextResource textResource(const std::string& path, int line) const {
        auto text = m_resources.text(path);
        if (!text) {
            fail(line, "no text resource '" + path + "' among the resources");
        }
        return TextResource{path, std::move(*text)};
    }

private:
    const std::string& m_file;
    const platform::Resources& m_resources;
};

// How each attribute of one XML element is applied to its target.
template <class Target>
using Setters = std::map<std::string_view,
                         std::function<void(const PropertyReader&, Target&, const Property&)>>;

template <class Target>
void applyProperties(const PropertyReader& reader, Target& target,
                     const std::vector<Property>& properties, const Setters<Target>& setters,
                     std::string_view element) {
    for (const Property& property : properties) {
        const auto setter = setters.find(property.name);
        if (setter == setters.end()) {
            std::string known;
            for (const auto& entry : setters) {
                known += (known.empty() ? "" : ", ") + std::string(entry.first);
            }
            reader.fail(property.line, "unknown attribute '" + property.name + "' on <" +
                                           std::string(element) + ">; it takes " + known);
        }
        setter->second(reader, target, property);
    }
}

// The attributes every element takes, plus those of controls.
template <class E>
Setters<E> withCommon(Setters<E> setters) {
    setters.emplace("enabled", [](const PropertyReader& r, E& e, const Property& p) {
        e.setEnabled(r.flag(p));
    });
    if constexpr (std::is_base_of_v<Selectable, E>) {
        setters.emplace("interactable", [](const PropertyReader& r, E& e, const Property& p) {
            e.setInteractable(r.flag(p));
        });
    }
    return setters;
}

const std::vector<Choice<Align>> horizontalAligns = {
    {"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}};
const std::vector<Choice<Align>> verticalAligns = {
    {"top", Align::Start}, {"middle", Align::Center}, {"bottom", Align::End}};
const std::vector<Choice<ChildSizing>> childSizings = {
    {"fixed", ChildSizing::Fixed}, {"fill", ChildSizing::Fill}, {"fit", ChildSizing::Fit}};

// An object's layout attributes are gathered first, since anchoring is set as a whole.
struct ObjectDraft {
    SceneObject& object;
    Anchoring anchoring;
};

// An axis is either stretched or placed at one of the three alignments.
void setAxis(const PropertyReader& reader, AxisAnchoring& axis, const Property& property,
             const std::vector<Choice<Align>>& aligns) {
    std::vector<Choice<std::optional<Align>>> choices;
    for (const Choice<Align>& choice : aligns) {
        choices.push_back({choice.word, choice.value});
    }
    choices.push_back({"stretch", std::nullopt});
    const std::optional<Align> align = reader.choose(property, choices);
    axis.mode = align ? AnchorMode::Fixed : AnchorMode::Stretch;
    axis.align = align.value_or(axis.align);
}

const Setters<ObjectDraft>& objectSetters() {
    static const Setters<ObjectDraft> setters = {
        {"tag", [](const PropertyReader&, ObjectDraft& d,
                   const Property& p) { d.object.setTag(p.value); }},
        {"active", [](const PropertyReader& r, ObjectDraft& d,
                      const Property& p) { d.object.setActive(r.flag(p)); }},
        {"size", [](const PropertyReader& r, ObjectDraft& d,
                    const Property& p) { d.object.setSize(r.read(p, readSize, "width,height")); }},
        {"position",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             d.object.setLocalPosition(r.read(p, readVec3, "x,y or x,y,z"));
         }},
        {"align-x",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             setAxis(r, d.anchoring.horizontal, p, horizontalAligns);
         }},
        {"align-y", [](const PropertyReader& r, ObjectDraft& d,
                       const Property& p) { setAxis(r, d.anchoring.vertical, p, verticalAligns); }},
        {"margins",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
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
        {"fit",
         [](const PropertyReader& r, ObjectDraft& d, const Property& p) {
             const int axes =
                 r.choose<int>(p, {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}});
             d.anchoring.horizontal.fitContent = (axes & 1) != 0;
             d.anchoring.vertical.fitContent = (axes & 2) != 0;
         }},
    };
    return setters;
}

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
             l.setAlignment(
                 r.choose<HorizontalAlignment>(p, {{"left", HorizontalAlignment::Left},
                                                   {"center", HorizontalAlignment::Center},
                                                   {"right", HorizontalAlignment::Right},
                                                   {"justified", HorizontalAlignment::Justified}}),
                 l.verticalAlignment());
         }},
        {"valign",
         [](const PropertyReader& r, Label& l, const Property& p) {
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

const Setters<Button>& buttonSetters() {
    static const Setters<Button> setters = withCommon<Button>({});
    return setters;
}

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
             g.setChildSizing(r.choose<ChildSizing>(p, childSizings), g.childHeight());
         }},
        {"child-height",
         [](const PropertyReader& r, LayoutGroup& g, const Property& p) {
             g.setChildSizing(g.childWidth(), r.choose<ChildSizing>(p, childSizings));
         }},
    });
    return setters;
}

// A slider's range must be known before its value, whatever the order of the attributes.
struct SliderDraft {
    Slider& slider;
    float min = 0;
    float max = 1;
    float value = 0;
    int line = 0;
};

const Setters<SliderDraft>& sliderSetters() {
    static const Setters<SliderDraft> setters = {
        {"enabled", [](const PropertyReader& r, SliderDraft& d,
                       const Property& p) { d.slider.setEnabled(r.flag(p)); }},
        {"interactable", [](const PropertyReader& r, SliderDraft& d,
                            const Property& p) { d.slider.setInteractable(r.flag(p)); }},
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

// Input fields and scroll views name other objects; the builder resolves the names.
struct InputDraft {
    InputField& input;
    std::optional<Property> textLabel;
};

const Setters<InputDraft>& inputSetters() {
    static const Setters<InputDraft> setters = {
        {"enabled", [](const PropertyReader& r, InputDraft& d,
                       const Property& p) { d.input.setEnabled(r.flag(p)); }},
        {"interactable", [](const PropertyReader& r, InputDraft& d,
                            const Property& p) { d.input.setInteractable(r.flag(p)); }},
        {"text", [](const PropertyReader&, InputDraft& d,
                    const Property& p) { d.input.setTextSilently(p.value); }},
        {"content-type",
         [](const PropertyReader& r, InputDraft& d, const Property& p) {
             d.input.setContentType(r.choose<ContentType>(p, {{"standard", ContentType::Standard},
                                                              {"integer", ContentType::Integer},
                                                              {"decimal", ContentType::Decimal}}));
         }},
        {"read-only", [](const PropertyReader& r, InputDraft& d,
                         const Property& p) { d.input.setReadOnly(r.flag(p)); }},
        {"text-label",
         [](const PropertyReader&, InputDraft& d, const Property& p) { d.textLabel = p; }},
    };
    return setters;
}

struct ScrollDraft {
    ScrollView& view;
    std::optional<Property> content;
    bool vertical = true;
    bool horizontal = false;
};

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

const Setters<AnimationClip>& clipSetters() {
    static const Setters<AnimationClip> setters = {
        {"name",
         [](const PropertyReader&, AnimationClip& c, const Property& p) { c.name = p.value; }},
        {"when",
         [](const PropertyReader& r, AnimationClip& c, const Property& p) {
             if (p.value == "shown") {
                 c.whenShown = true;
                 return;
             }
             const auto equals = p.value.find('=');
             const auto value = equals == std::string::npos
                                    ? std::nullopt
                                    : readBool(std::string_view(p.value).substr(equals + 1));
             if (equals == 0 || !value) {
                 r.fail(p.line, "'when' is shown, FLAG=true or FLAG=false, not '" + p.value + "'");
             }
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

FieldDescription::Form formOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Ref:
        return FieldDescription::Form::Ref;
    case FieldKind::RefList:
        return FieldDescription::Form::Refs;
    case FieldKind::Picture:
        return FieldDescription::Form::Picture;
    case FieldKind::PictureList:
        return FieldDescription::Form::Pictures;
    case FieldKind::TextResource:
        return FieldDescription::Form::Resource;
    default:
        return FieldDescription::Form::Value;
    }
}

std::string_view attributeOf(FieldDescription::Form form) {
    switch (form) {
    case FieldDescription::Form::Value:
        return "value";
    case FieldDescription::Form::Ref:
        return "ref";
    case FieldDescription::Form::Refs:
        return "refs";
    case FieldDescription::Form::Picture:
        return "picture";
    case FieldDescription::Form::Pictures:
        return "pictures";
    case FieldDescription::Form::Resource:
        return "resource";
    }
    return "value";
}

class SceneBuilder {
public:
    SceneBuilder(const SceneDescription& description, const ComponentRegistry& registry,
                 Scene& scene)
        : m_description(description), m_registry(registry), m_scene(scene),
          m_reader(description.file, scene.environment().resources) {}

    void build() {
        setStartOrder();
        for (const ObjectDescription& object : m_description.objects) {
            create(object, m_scene.root());
        }
        for (const ObjectDescription& object : m_description.templates) {
            create(object, m_scene.templates());
        }
        for (const auto& [description, object] : m_created) {
            configure(*description, *object);
        }
        for (const auto& [description, object] : m_created) {
            connect(*description, *object);
        }
    }

private:
    [[noreturn]] void fail(int line, std::string message) const {
        m_reader.fail(line, std::move(message));
    }

    void setStartOrder() {
        std::vector<std::string> names;
        for (const StartOrderEntry& entry : m_description.startOrder) {
            componentType(entry.type, entry.line);
            if (std::find(names.begin(), names.end(), entry.type) != names.end()) {
                fail(entry.line, "'" + entry.type + "' is listed twice in the start order");
            }
            names.push_back(entry.type);
        }
        m_scene.setStartOrder(std::move(names));
    }

    void create(const ObjectDescription& description, SceneObject& parent) {
        SceneObject& object = m_scene.createObject(description.name, parent);
        m_objects.emplace(description.name, &object);
        m_created.emplace_back(&description, &object);
        for (const ObjectDescription& child : description.children) {
            create(child, object);
        }
    }

    const ComponentType& componentType(const std::string& name, int line) const {
        const ComponentType* type = m_registry.find(name);
        if (type == nullptr) {
            fail(line, "unknown component type '" + name + "'");
        }
        return *type;
    }

    SceneObject& objectNamed(const std::string& name, int line) const {
        const auto found = m_objects.find(name);
        if (found == m_objects.end()) {
            fail(line, "no object named '" + name + "'");
        }
        return *found->second;
    }

    // Everything but what needs the components of other objects: layout, elements, components.
    void configure(const ObjectDescription& description, SceneObject& object) {
        ObjectDraft draft{object, object.rectTransform().anchoring};
        applyProperties(m_reader, draft, description.properties, objectSetters(), "object");
        object.setAnchoring(draft.anchoring);
        for (const ElementDescription& element : description.elements) {
            addElement(element, object);
        }
        for (const ComponentDescription& component : description.components) {
            object.addComponent(componentType(component.type, component.line));
        }
    }

    void addElement(const ElementDescription& e, SceneObject& object) {
        const std::string& kind = e.kind;
        if (kind == "image") {
            applyProperties(m_reader, object.addElement<Image>(), e.properties, imageSetters(),
                            kind);
        } else if (kind == "label") {
            applyProperties<Label>(m_reader, object.addElement<TextLabel>(), e.properties,
                                   labelSetters(), kind);
        } else if (kind == "rich-label") {
            applyProperties<Label>(m_reader, object.addElement<RichTextLabel>(), e.properties,
                                   labelSetters(), kind);
        } else if (kind == "button") {
            applyProperties(m_reader, object.addElement<Button>(), e.properties, buttonSetters(),
                            kind);
        } else if (kind == "toggle") {
            applyProperties(m_reader, object.addElement<Toggle>(), e.properties, toggleSetters(),
                            kind);
        } else if (kind == "dropdown") {
            addDropdown(e, object.addElement<Dropdown>());
        } else if (kind == "input") {
            InputDraft draft{object.addElement<InputField>(), std::nullopt};
            applyProperties(m_reader, draft, e.properties, inputSetters(), kind);
        } else if (kind == "slider") {
            SliderDraft draft{object.addElement<Slider>(), 0, 1, 0, e.line};
            applyProperties(m_reader, draft, e.properties, sliderSetters(), kind);
            if (draft.min > draft.max) {
                fail(e.line, "the slider's min is above its max");
            }
            draft.slider.setRange(draft.min, draft.max);
            draft.slider.setValue(draft.value);
        } else if (kind == "scroll-view") {
            addScrollView(e, object);
        } else if (kind == "layout") {
            applyProperties(m_reader, object.addElement<LayoutGroup>(), e.properties,
                            layoutSetters(), kind);
        }
    }

    void addDropdown(const ElementDescription& e, Dropdown& dropdown) {
        for (const Property& option : e.options) {
            dropdown.addOption(option.value);
        }
        applyProperties(m_reader, dropdown, e.properties, dropdownSetters(), e.kind);
        const auto count = static_cast<std::int32_t>(dropdown.options().size());
        if (dropdown.value() < 0 || (count > 0 && dropdown.value() >= count) ||
            (count == 0 && dropdown.value() != 0)) {
            fail(e.line, "the dropdown's value " + std::to_string(dropdown.value()) +
                             " names none of its " + std::to_string(count) + " options");
        }
        dropdown.refreshShownValue();
    }

    // The label object is often a child declared after the field, so it is linked once every
    // object carries its elements.
    void linkTextLabel(const ElementDescription& element, InputField& input) const {
        for (const Property& property : element.properties) {
            if (property.name == "text-label") {
                input.setTextComponent(textLabelObject(property));
            }
        }
    }

    Ref textLabelObject(const Property& property) const {
        SceneObject& label = objectNamed(property.value, property.line);
        if (label.text() == nullptr && label.richText() == nullptr) {
            fail(property.line, "text-label '" + property.value + "' carries no label");
        }
        return label.ref();
    }

    void addScrollView(const ElementDescription& e, SceneObject& object) {
        ScrollDraft draft{object.addElement<ScrollView>(), std::nullopt};
        applyProperties(m_reader, draft, e.properties, scrollSetters(), e.kind);
        if (!draft.content) {
            fail(e.line, "<scroll-view> needs the attribute 'content'");
        }
        SceneObject& content = objectNamed(draft.content->value, draft.content->line);
        if (&content == &object || !content.isInside(object)) {
            fail(draft.content->line,
                 "the content '" + draft.content->value + "' must be inside the scroll view");
        }
        draft.view.setContent(content.ref());
        draft.view.setAxes(draft.vertical, draft.horizontal);
    }

    // What needs every component attached: bindings, animators and component fields.
    void connect(const ObjectDescription& description, SceneObject& object) {
        for (const ElementDescription& element : description.elements) {
            bindElement(element, object);
        }
        if (description.animator) {
            addAnimator(*description.animator, object.addElement<Animator>());
        }
        for (const ComponentDescription& component : description.components) {
            setFields(component,
                      *object.componentOfType(componentType(component.type, component.line)));
        }
    }

    template <class... Args>
    void bindAll(const ElementDescription& element, Signal<Args...>& signal) {
        for (const BindingDescription& binding : element.bindings) {
            signal.addBinding(makeBinding(binding, Signal<Args...>::eventKind()));
        }
    }

    void bindElement(const ElementDescription& element, SceneObject& object) {
        if (element.kind == "button") {
            bindAll(element, object.button()->onClick());
        } else if (element.kind == "toggle") {
            bindAll(element, object.toggle()->onValueChanged());
        } else if (element.kind == "dropdown") {
            bindAll(element, object.dropdown()->onValueChanged());
        } else if (element.kind == "input") {
            linkTextLabel(element, *object.input());
            bindAll(element, object.input()->onValueChanged());
        } else if (element.kind == "slider") {
            bindAll(element, object.slider()->onValueChanged());
        }
    }

    Binding makeBinding(const BindingDescription& binding, ArgumentKind eventKind) const {
        SceneObject& target = objectNamed(binding.object, binding.line);
        const ComponentType& type = componentType(binding.component, binding.line);
        if (target.componentOfType(type) == nullptr) {
            fail(binding.line,
                 "object '" + binding.object + "' has no " + binding.component + " component");
        }
        const Operation* operation = type.findOperation(binding.operation);
        if (operation == nullptr) {
            fail(binding.line, binding.component + " has no operation '" + binding.operation + "'");
        }
        auto made = Binding::make(target.ref(), type, binding.operation,
                                  bindingArgument(binding, *operation, eventKind), eventKind);
        if (!made) {
            fail(binding.line, made.error());
        }
        return made.value();
    }

    // The constant or the event's value the binding passes, checked against what the operation
    // takes.
    BindingArgument bindingArgument(const BindingDescription& binding, const Operation& operation,
                                    ArgumentKind eventKind) const {
        const std::string called = binding.component + "." + binding.operation;
        const ArgumentKind takes = operation.argumentKind();
        switch (binding.argument) {
        case BindingDescription::Argument::None:
            if (takes != ArgumentKind::None) {
                fail(binding.line, called + " takes " + withArticle(nameOf(takes)) +
                                       ": give arg=\"...\" or pass-value=\"true\"");
            }
            return BindingArgument(std::in_place_index<0>);
        case BindingDescription::Argument::Constant:
            if (takes == ArgumentKind::None) {
                fail(binding.line, called + " takes no argument, so no arg");
            }
            if (auto constant = readArgument(binding.constant, takes)) {
                return BindingArgument(std::in_place_index<0>, std::move(*constant));
            }
            fail(binding.line, called + " takes " + withArticle(nameOf(takes)) + ", not '" +
                                   binding.constant + "'");
        case BindingDescription::Argument::EventValue:
            if (eventKind == ArgumentKind::None) {
                fail(binding.line, "this event has no value to pass");
            }
            return BindingArgument(std::in_place_index<1>);
        }
        fail(binding.line, "unknown kind of binding argument");
    }

    void addAnimator(const AnimatorDescription& description, Animator& animator) {
        for (const Property& flag : description.flags) {
            const auto initial = readBool(flag.value);
            if (!initial) {
                fail(flag.line,
                     "flag '" + flag.name + "' starts true or false, not '" + flag.value + "'");
            }
            animator.declareFlag(flag.name, *initial);
        }
        for (const ClipDescription& clip : description.clips) {
            animator.addClip(makeClip(clip, animator));
        }
    }

    AnimationClip makeClip(const ClipDescription& description, const Animator& animator) const {
        AnimationClip clip;
        applyProperties(m_reader, clip, description.properties, clipSetters(), "clip");
        if (!clip.whenShown && !clip.whenFlag) {
            fail(description.line, "<clip> needs the attribute 'when'");
        }
        if (clip.whenFlag && !animator.flags().contains(clip.whenFlag->flag)) {
            fail(description.line, "the clip waits for flag '" + clip.whenFlag->flag +
                                       "', which the animator does not declare");
        }
        for (const TrackDescription& track : description.tracks) {
            addTrack(track, clip);
        }
        for (const BindingDescription& binding : description.onEnd) {
            clip.onEnd.push_back(makeBinding(binding, ArgumentKind::None));
        }
        return clip;
    }

    void addTrack(const TrackDescription& track, AnimationClip& clip) const {
        const auto set = [&](std::optional<Track>& slot, float from, float to) {
            if (slot) {
                fail(track.line, "the clip animates <" + track.channel + "> twice");
            }
            slot = Track{from, to};
        };
        if (track.channel == "offset") {
            const Vec2 from = m_reader.read(track.from, readVec2, "x,y");
            const Vec2 to = m_reader.read(track.to, readVec2, "x,y");
            set(clip.offsetX, from.x, to.x);
            set(clip.offsetY, from.y, to.y);
            return;
        }
        const std::map<std::string_view, std::optional<Track>*> channels = {
            {"opacity", &clip.opacity},
            {"offset-x", &clip.offsetX},
            {"offset-y", &clip.offsetY},
            {"scale", &clip.scale}};
        const auto channel = channels.find(track.channel);
        if (channel == channels.end()) {
            fail(track.line, "unknown track <" + track.channel +
                                 ">: a clip animates <opacity>, <offset>, <offset-x>, "
                                 "<offset-y> and <scale>");
        }
        set(*channel->second, m_reader.number(track.from), m_reader.number(track.to));
    }

    void setFields(const ComponentDescription& description, Component& component) const {
        const ComponentType& type = component.componentType();
        for (const FieldDescription& written : description.fields) {
            const Field* field = type.findField(written.name);
            if (field == nullptr) {
                fail(written.line, type.name() + " has no field '" + written.name + "'");
            }
            const FieldDescription::Form form = formOf(field->kind());
            if (written.form != form) {
                fail(written.line, "field '" + written.name + "' of " + type.name() + " holds " +
                                       withArticle(nameOf(field->kind())) + ": write " +
                                       std::string(attributeOf(form)) + "=\"...\"");
            }
            if (auto error = field->set(component, fieldValue(written, field->kind()))) {
                fail(written.line, *error);
            }
        }
    }

    FieldValue fieldValue(const FieldDescription& field, FieldKind kind) const {
        const Property written{field.name, field.text, field.line};
        switch (kind) {
        case FieldKind::Bool:
            return m_reader.flag(written);
        case FieldKind::Int32:
            return m_reader.read(written, readInt32, "a whole number");
        case FieldKind::Float:
            return m_reader.number(written);
        case FieldKind::Byte:
            return m_reader.read(written, readByte, "a whole number from 0 to 255");
        case FieldKind::String:
            return field.text;
        case FieldKind::Color:
            return m_reader.color(written);
        case FieldKind::DrawMode:
            return m_reader.read(written, readDrawMode, drawModeSyntax);
        case FieldKind::Ref:
            return objectNamed(field.text, field.line).ref();
        case FieldKind::RefList: {
            std::vector<Ref> refs;
            for (const std::string& name : splitWords(field.text)) {
                refs.push_back(objectNamed(name, field.line).ref());
            }
            return refs;
        }
        case FieldKind::Picture:
            return m_reader.picture(field.text, field.line);
        case FieldKind::PictureList: {
            std::vector<Picture> pictures;
            for (const std::string& name : splitWords(field.text)) {
                pictures.push_back(m_reader.picture(name, field.line));
            }
            return pictures;
        }
        case FieldKind::TextResource:
            return m_reader.textResource(field.text, field.line);
        }
        fail(field.line, "field '" + field.name + "' has a kind the scene file cannot write");
    }

    const SceneDescription& m_description;
    const ComponentRegistry& m_registry;
    Scene& m_scene;
    PropertyReader m_reader;
    std::unordered_map<std::string, SceneObject*> m_objects;
    std::vector<std::pair<const ObjectDescription*, SceneObject*>> m_created;
};

} // namespace

std::optional<SceneFileError> buildScene(const SceneDescription& description,
                                         const ComponentRegistry& registry, Scene& scene) {
    try {
        SceneBuilder(description, registry, scene).build();
    } catch (const SceneFileError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace ui::scene_file
