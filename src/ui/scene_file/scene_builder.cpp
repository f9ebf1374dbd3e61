/*
 * Turns a scene description into live objects in passes over one list, throwing at the first
 * fault, which the entry point catches and returns. One pass creates the object tree and a name
 * table, the next adds layout, elements and components, the next wires bindings and animators, and
 * the last writes component fields. Each pass looks up what earlier ones made, so a scroll view,
 * binding or reference may name an object declared further down. Attribute text is mostly read
 * through one shared reader, so faults carry the line they came from.
 */
#include "ui/scene_file/scene_builder.h"

#include "platform/resources.h"
#include "ui/component_type.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/element_properties.h"
#include "ui/scene_file/property_reader.h"
#include "ui/scene_file/value_syntax.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace ui::scene_file {

namespace {

// Picks the attribute in which a field of this kind must be written. Kinds without a case of their
// own count as plain values, so a new kind that is written otherwise needs a case here as well as
// in fieldValue.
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

// The attribute's name as written in the scene file, used by the fault messages to show the right
// spelling: a RefList field has the form Refs and is reported as refs="...".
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
    // Reached just for a number outside the enumerators; the switch has no default, so a compiler
    // can warn when a new form lacks a case.
    return "value";
}

// Serves one build: it holds references to the description, registry and scene, which must all
// outlive it, and its name table is filled once and then only read.
class SceneBuilder {
public:
    SceneBuilder(const SceneDescription& description, const ComponentRegistry& registry,
                 Scene& scene)
        : m_description(description), m_registry(registry), m_scene(scene),
          m_reader(description.lines, scene.environment().resources) {}

    // Every object must exist before the first configure, and every component before the first
    // connect. Merging two of these loops would make a name or component declared later in the
    // file look missing.
    void build() {
        setStartOrder();
        setPalette();
        for (const ObjectDescription& object : m_description.objects) {
            create(object, m_scene.root());
        }
        // Templates share the name table and the later passes with the ordinary objects, so either
        // may refer to the other by name.
        for (const ObjectDescription& object : m_description.templates) {
            create(object, m_scene.templates());
        }
        for (const auto& [description, object] : m_created) {
            configure(*description, *object);
        }
        for (const auto& [description, object] : m_created) {
            connect(*description, *object);
        }
        // Last, so that a reference field finds every element of its object, animators included.
        for (const auto& [description, object] : m_created) {
            setFields(*description, *object);
        }
    }

private:
    // The colours and numbers of the palette, for the backends; insets serve only the files.
    void setPalette() const {
        // Values are dereferenced without a check in this loop, so a colour or number entry must
        // already hold text that its read function accepts. Entries of other kinds are passed
        // over.
        for (const PaletteEntry& entry : m_description.palette) {
            if (entry.kind == PaletteEntry::Kind::Colour) {
                m_scene.palette().setColour(entry.name, *readColor(entry.value));
            } else if (entry.kind == PaletteEntry::Kind::Number) {
                m_scene.palette().setNumber(entry.name, *readFloat(entry.value));
            }
        }
    }

    // Being noreturn, it lets lookups end in a fault without a dummy return and lets callers use
    // their results without a null check.
    [[noreturn]] void fail(int line, std::string message) const {
        m_reader.fail(line, std::move(message));
    }

    // Runs before any object is created, so a fault in the start order is reported ahead of faults
    // in the objects.
    void setStartOrder() {
        std::vector<std::string> names;
        for (const StartOrderEntry& entry : m_description.startOrder) {
            // Called for its check alone: an unknown type throws here, and the returned type is
            // not needed.
            componentType(entry.type, entry.line);
            // The names accepted so far are searched before the new one is added, so for A, B, A
            // the fault carries the line of the third entry.
            if (std::find(names.begin(), names.end(), entry.type) != names.end()) {
                fail(entry.line, "'" + entry.type + "' is listed twice in the start order");
            }
            names.push_back(entry.type);
        }
        m_scene.setStartOrder(std::move(names));
    }

    // Creates the object, then its children beneath it, so m_created lists a parent ahead of its
    // descendants. Nothing is configured yet, because an attribute may name an object that comes
    // later.
    void create(const ObjectDescription& description, SceneObject& parent) {
        SceneObject& object = m_scene.createObject(description.name, parent);
        // The key is a view of the description's own string, not of a temporary. If a name occurs
        // twice, emplace keeps the first object for lookups, while m_created below still receives
        // both.
        m_objects.emplace(description.name, &object);
        m_created.emplace_back(&description, &object);
        for (const ObjectDescription& child : description.children) {
            create(child, object);
        }
    }

    // Turns a name from the file into its registered type. The line is that of the place using the
    // name, so the same unknown type can be reported from the start order, a component or a
    // binding.
    const ComponentType& componentType(const std::string& name, int line) const {
        const ComponentType* type = m_registry.find(name);
        if (type == nullptr) {
            fail(line, "unknown component type '" + name + "'");
        }
        return *type;
    }

    // Finds objects and templates alike, at any depth. It must not be used until both creation
    // loops in build are done.
    SceneObject& objectNamed(const std::string& name, int line) const {
        const auto found = m_objects.find(name);
        if (found == m_objects.end()) {
            fail(line, "no object named '" + name + "'");
        }
        return *found->second;
    }

    // Everything but what needs the components of other objects: layout, elements, components.
    void configure(const ObjectDescription& description, SceneObject& object) {
        // The draft starts from the object's present anchoring, so parts that no attribute changes
        // keep their values when the whole is set back below.
        ObjectDraft draft{object, object.rectTransform().anchoring};
        applyProperties(m_reader, draft, description.properties, objectSetters(), "object");
        object.setAnchoring(draft.anchoring);
        for (const ElementDescription& element : description.elements) {
            addElement(element, object);
        }
        // Components are attached bare here; their fields wait for setFields, since a reference
        // may need a component of an object that is configured later.
        for (const ComponentDescription& component : description.components) {
            object.addComponent(componentType(component.type, component.line));
        }
    }

    // Adds the element first and then applies its attributes to it, so a fault can leave a
    // half-set element behind in the scene. A kind that no branch names adds nothing.
    void addElement(const ElementDescription& e, SceneObject& object) {
        // A view, so that a kind of another length is told apart without comparing characters.
        const std::string_view kind = e.kind;
        if (kind == "image") {
            applyProperties(m_reader, object.addElement<Image>(), e.properties, imageSetters(),
                            kind);
        } else if (kind == "label") {
            // The template argument is spelled out because deduction would find TextLabel from the
            // element but Label from the setters and fail to compile. The rich label below needs
            // it for the same reason.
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
            applyProperties(m_reader, object.addElement<InputField>(), e.properties, inputSetters(),
                            kind);
        } else if (kind == "slider") {
            // Attributes left out keep the draft's defaults of min 0, max 1 and value 0.
            SliderDraft draft{object.addElement<Slider>()};
            applyProperties(m_reader, draft, e.properties, sliderSetters(), kind);
            // Checked after all attributes are read, since either bound may come first. Equal
            // bounds pass; min="5" alone fails, because max is still 1.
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

    // Options go in before the attributes, so the chosen value meets a full list and can be
    // checked against it afterwards.
    void addDropdown(const ElementDescription& e, Dropdown& dropdown) {
        for (const Property& option : e.options) {
            dropdown.addOption(option.value);
        }
        applyProperties(m_reader, dropdown, e.properties, dropdownSetters(), e.kind);
        const auto count = static_cast<std::int32_t>(dropdown.options().size());
        // With three options the values 0 to 2 pass and 3 fails. With no options just 0 passes, so
        // an empty dropdown is allowed as long as it selects nothing else.
        if (dropdown.value() < 0 || (count > 0 && dropdown.value() >= count) ||
            (count == 0 && dropdown.value() != 0)) {
            fail(e.line, "the dropdown's value " + std::to_string(dropdown.value()) +
                             " names none of its " + std::to_string(count) + " options");
        }
        // Comes last, when both the options and the value are final.
        dropdown.refreshShownValue();
    }

    // The label and placeholder objects are often children declared after the field, so they are
    // linked once every object carries its elements.
    void linkTextLabel(const ElementDescription& element, InputField& input) const {
        // A second walk over attributes that addElement has already applied. Since applyProperties
        // refuses names without a setter, inputSetters must list these two as well, or the load
        // would fail before reaching this point.
        for (const Property& property : element.properties) {
            if (property.name == "text-label") {
                input.setTextComponent(textLabelObject(property));
            } else if (property.name == "placeholder") {
                input.setPlaceholder(objectNamed(property.value, property.line).ref());
            }
        }
    }

    // Accepts an object with either kind of label. The check holds only once configure has run for
    // all objects; before that, a label declared later would seem to be missing. A placeholder
    // gets no such check: any named object will do.
    Ref textLabelObject(const Property& property) const {
        SceneObject& label = objectNamed(property.value, property.line);
        if (label.text() == nullptr && label.richText() == nullptr) {
            fail(property.line, "text-label '" + property.value + "' carries no label");
        }
        return label.ref();
    }

    void addScrollView(const ElementDescription& e, SceneObject& object) {
        // Content starts empty so that a missing attribute can be told from a wrong name. Without
        // axis attributes the view scrolls vertically and not horizontally.
        ScrollDraft draft{object.addElement<ScrollView>(), std::nullopt};
        applyProperties(m_reader, draft, e.properties, scrollSetters(), e.kind);
        if (!draft.content) {
            fail(e.line, "<scroll-view> needs the attribute 'content'");
        }
        // Looking up the content this early works because the whole tree already exists, even
        // though the content object may not be configured yet.
        SceneObject& content = objectNamed(draft.content->value, draft.content->line);
        // The view's own object is ruled out explicitly, so the content has to be another object
        // beneath it.
        if (&content == &object || !content.isInside(object)) {
            fail(draft.content->line,
                 "the content '" + draft.content->value + "' must be inside the scroll view");
        }
        draft.view.setContent(content.ref());
        draft.view.setAxes(draft.vertical, draft.horizontal);
    }

    // What needs every component attached: bindings and animators.
    void connect(const ObjectDescription& description, SceneObject& object) {
        for (const ElementDescription& element : description.elements) {
            bindElement(element, object);
        }
        // The animator is added after this object's bindings, and in this pass because its clips
        // may call components of other objects when they end.
        if (description.animator) {
            addAnimator(*description.animator, object.addElement<Animator>());
        }
    }

    // Finds each described component again by its type. The result can be dereferenced because
    // configure attached a component of that type to this same object.
    void setFields(const ObjectDescription& description, SceneObject& object) const {
        for (const ComponentDescription& component : description.components) {
            setFields(component,
                      *object.componentOfType(componentType(component.type, component.line)));
        }
    }

    // Adds the element's bindings written in <event> to `signal`.
    template <class... Args>
    void bindAll(const ElementDescription& element, std::string_view event,
                 Signal<Args...>& signal) {
        // Bindings are added in the order they are written. One for another event is skipped, so
        // an element with two events, such as an input field, needs one call for each.
        for (const BindingDescription& binding : element.bindings) {
            if (binding.event == event) {
                // The event's kind comes from the signal's own argument types, so the check on
                // passed values cannot drift from what the signal sends.
                signal.addBinding(makeBinding(binding, Signal<Args...>::eventKind()));
            }
        }
    }

    // The pointers used here are not tested: configure has already added an element of that kind
    // to the object. Kinds without events, such as images and labels, match no branch.
    void bindElement(const ElementDescription& element, SceneObject& object) {
        const std::string_view kind = element.kind;
        if (kind == "button") {
            bindAll(element, "on-click", object.button()->onClick());
        } else if (kind == "toggle") {
            bindAll(element, "on-change", object.toggle()->onValueChanged());
        } else if (kind == "dropdown") {
            bindAll(element, "on-change", object.dropdown()->onValueChanged());
        } else if (kind == "input") {
            linkTextLabel(element, *object.input());
            bindAll(element, "on-change", object.input()->onValueChanged());
            bindAll(element, "on-end-edit", object.input()->onEndEdit());
        } else if (kind == "slider") {
            bindAll(element, "on-change", object.slider()->onValueChanged());
        }
    }

    // Checks from the outside in: the object, the type, the component on that object, the
    // operation, then the argument. The fault thus names the first part that does not fit.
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
        // The error from Binding::make is thrown again through fail, which adds the line of the
        // binding.
        if (!made) {
            fail(binding.line, made.error().message);
        }
        return made.value();
    }

    // The constant or the event's value the binding passes, checked against what the operation
    // takes.
    BindingArgument bindingArgument(const BindingDescription& binding, const Operation& operation,
                                    ArgumentKind eventKind) const {
        // The name for messages, in the form Component.operation.
        const std::string called = binding.component + "." + binding.operation;
        const ArgumentKind takes = operation.argumentKind();
        switch (binding.argument) {
        case BindingDescription::Argument::None:
            if (takes != ArgumentKind::None) {
                fail(binding.line, called + " takes " + withArticle(nameOf(takes)) +
                                       ": give arg=\"...\" or pass-value=\"true\"");
            }
            // Alternative 0 covers both a constant and no argument at all; here it is left without
            // a constant. Alternative 1 stands for the event's own value.
            return BindingArgument(std::in_place_index<0>);
        case BindingDescription::Argument::Constant:
            if (takes == ArgumentKind::None) {
                fail(binding.line, called + " takes no argument, so no arg");
            }
            // The text is read as the kind the operation takes, so the same arg may suit one
            // operation and be refused by another.
            if (auto constant = readArgument(binding.constant, takes)) {
                return BindingArgument(std::in_place_index<0>, std::move(*constant));
            }
            // No break is needed before the next case, since fail never returns.
            fail(binding.line, called + " takes " + withArticle(nameOf(takes)) + ", not '" +
                                   binding.constant + "'");
        case BindingDescription::Argument::EventValue:
            // Just the event's side is checked here. The event's kind also goes to Binding::make,
            // together with the operation's name.
            if (eventKind == ArgumentKind::None) {
                fail(binding.line, "this event has no value to pass");
            }
            return BindingArgument(std::in_place_index<1>);
        }
        fail(binding.line, "unknown kind of binding argument");
    }

    // Flags must be declared before the clips are made, because makeClip refuses a clip that waits
    // for a flag the animator does not have.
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

    // Builds the clip completely before the animator receives it, so a fault in a track or binding
    // leaves no partial clip there.
    AnimationClip makeClip(const ClipDescription& description, const Animator& animator) const {
        AnimationClip clip;
        applyProperties(m_reader, clip, description.properties, clipSetters(), "clip");
        // Either condition will do: the clip starts on being shown or on a flag. With neither set,
        // nothing would say when it plays.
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
            // The end of a clip carries no value, so bindingArgument refuses a binding here that
            // asks to pass one.
            clip.onEnd.push_back(makeBinding(binding, ArgumentKind::None));
        }
        return clip;
    }

    // Fills one slot of the clip, or two for <offset>, with a start and an end value.
    void addTrack(const TrackDescription& track, AnimationClip& clip) const {
        const auto set = [&](std::optional<Track>& slot, float from, float to) {
            // A filled slot is a fault, not an overwrite. Since <offset> fills both axes,
            // following it with <offset-x> counts as animating twice, and so does the reverse
            // order.
            if (slot) {
                fail(track.line, "the clip animates <" + track.channel + "> twice");
            }
            slot = Track{from, to};
        };
        // Split into the two axis tracks: from 0,10 to 5,10 gives offsetX 0 to 5 and offsetY 10 to
        // 10.
        if (track.channel == "offset") {
            const Vec2 from = m_reader.read(track.from, readVec2, "x,y");
            const Vec2 to = m_reader.read(track.to, readVec2, "x,y");
            set(clip.offsetX, from.x, to.x);
            set(clip.offsetY, from.y, to.y);
            return;
        }
        // Built anew for each track because the pointers lead into this particular clip; a static
        // table would keep pointing at an earlier one.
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

    // Takes the written fields in file order and checks the name, then the form, then the value.
    // Missing fields come last, so a fault in a written field is reported first.
    void setFields(const ComponentDescription& description, Component& component) const {
        const ComponentType& type = component.componentType();
        for (const FieldDescription& written : description.fields) {
            const Field* field = type.findField(written.name);
            if (field == nullptr) {
                fail(written.line, type.name() + " has no field '" + written.name + "'");
            }
            const FieldDescription::Form form = formOf(field->kind());
            // Must precede fieldValue, which reads the text by the declared kind and does not look
            // at the form. A reference written as value="..." is stopped here with a message
            // showing ref="...".
            if (written.form != form) {
                fail(written.line, "field '" + written.name + "' of " + type.name() + " holds " +
                                       withArticle(nameOf(field->kind())) + ": write " +
                                       std::string(attributeOf(form)) + "=\"...\"");
            }
            // The field itself may still refuse the value; its error is given the line of the
            // written field.
            if (auto set = field->set(component, fieldValue(written, *field, type)); !set) {
                fail(written.line, set.error().message);
            }
        }
        checkRequiredFields(description, type);
    }

    // A component left without a field it needs would stop quietly at its first use of it,
    // far from the scene file: the load refuses it at the component's own line.
    void checkRequiredFields(const ComponentDescription& description,
                             const ComponentType& type) const {
        // Goes through the declared fields, not the written ones, so that an absence can be
        // noticed. Being written is enough here, as the value was checked before.
        for (const Field& field : type.fields()) {
            if (!field.isRequired() ||
                std::any_of(description.fields.begin(), description.fields.end(),
                            [&](const FieldDescription& f) { return f.name == field.name(); })) {
                continue;
            }
            const FieldDescription::Form form = formOf(field.kind());
            std::string what = withArticle(nameOf(field.kind()));
            // A reference with a declared target is described by what the object must carry, which
            // helps more than the bare kind.
            if (field.target()) {
                what = "an object with " + withArticle(field.target()->name());
            }
            fail(description.line, type.name() + " needs field '" + field.name() + "', " + what +
                                       ": write <field name=\"" + field.name() + "\" " +
                                       std::string(attributeOf(form)) + "=\"...\"/>");
        }
    }

    // The object named by a reference field, which must carry what the field declares.
    Ref referenced(const FieldDescription& written, const Field& field,
                   const ComponentType& type) const {
        // Without a declared target any existing object is accepted. With one, the object must
        // already carry it, which is why fields are set after all elements, components and
        // animators are in place.
        const SceneObject& object = objectNamed(written.text, written.line);
        if (field.target() && !field.target()->carriedBy(object)) {
            fail(written.line, "'" + written.text + "' carries no " + field.target()->name() +
                                   ", which field '" + field.name() + "' of " + type.name() +
                                   " needs");
        }
        return object.ref();
    }

    // Converts by the declared kind. Each branch must return a type that FieldValue can hold, and
    // a kind added to FieldKind needs a branch here.
    FieldValue fieldValue(const FieldDescription& field, const Field& declared,
                          const ComponentType& type) const {
        // Repacked as a property so the shared reader can be used; its messages then name the
        // field as if it were an attribute.
        const Property written{field.name, field.text, field.line};
        switch (declared.kind()) {
        case FieldKind::Bool:
            return m_reader.flag(written);
        case FieldKind::Int32:
            return m_reader.read(written, readInt32, "a whole number");
        case FieldKind::Float:
            return m_reader.number(written);
        case FieldKind::Byte:
            return m_reader.read(written, readByte, "a whole number from 0 to 255");
        case FieldKind::String:
            // Taken exactly as written, so an empty text is a valid value.
            return field.text;
        case FieldKind::Color:
            return m_reader.color(written);
        case FieldKind::DrawMode:
            return m_reader.read(written, readDrawMode, drawModeSyntax);
        case FieldKind::Ref:
            return referenced(field, declared, type);
        case FieldKind::RefList: {
            std::vector<Ref> refs;
            // Names are resolved one by one, and a single unknown name fails the whole field at
            // its line.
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
        // Met by a kind without a case above. formOf would have let it through as a plain value,
        // so this is where it stops.
        fail(field.line, "field '" + field.name + "' has a kind the scene file cannot write");
    }

    const SceneDescription& m_description;
    const ComponentRegistry& m_registry;
    Scene& m_scene;
    PropertyReader m_reader;
    // Keyed by the names in the description, which outlives the builder.
    std::unordered_map<std::string_view, SceneObject*> m_objects;
    // In creation order, and the list all later passes follow. Walking the unordered name table
    // instead would make the order of elements' setup, and which fault is found first,
    // unpredictable.
    std::vector<std::pair<const ObjectDescription*, SceneObject*>> m_created;
};

} // namespace

// The builder is a temporary, so its tables are gone on return. Errors of type platform::Error
// become the result; other exceptions, such as a failed allocation, pass through to the caller.
platform::Result<void> buildScene(const SceneDescription& description,
                                  const ComponentRegistry& registry, Scene& scene) {
    try {
        SceneBuilder(description, registry, scene).build();
    } catch (const platform::Error& error) {
        return error;
    }
    return {};
}

} // namespace ui::scene_file
