#pragma once

#include "ui/scene_file/source_lines.h"

#include <optional>
#include <string>
#include <vector>

namespace ui::scene_file {

// The contents of a scene file as read, before anything is checked against the component registry
// or built. Every part remembers the line it was written on so that later faults can name it; in a
// scene made of several files, lines are numbered across them (see SourceLines).

// One attribute as written: its name, its text and its line.
struct Property {
    std::string name;
    std::string value;
    int line = 0;
};

// A call of a component's operation when a control event fires or a clip ends:
// call="Component@Object.Operation", with a constant argument (arg) or the event's own value.
struct BindingDescription {
    enum class Argument { None, Constant, EventValue };

    // The event element it is written in ("on-click", "on-change", "on-end-edit").
    std::string event;
    std::string component;
    std::string object;
    std::string operation;
    Argument argument = Argument::None;
    std::string constant;
    int line = 0;
};

// An element an object carries (image, label, button, ...): its attributes, the dropdown options
// written inside it, and the bindings of its events.
struct ElementDescription {
    std::string kind;
    std::vector<Property> properties;
    std::vector<Property> options;
    std::vector<BindingDescription> bindings;
    int line = 0;
};

// A design-time value of a component field. The form says how the text is written: a plain value
// (number, flag, text, colour, drawing mode), an object name, a list of object names, a picture
// name, a list of picture names, or the path of a text resource.
struct FieldDescription {
    enum class Form { Value, Ref, Refs, Picture, Pictures, Resource };

    std::string name;
    Form form = Form::Value;
    std::string text;
    int line = 0;
};

struct ComponentDescription {
    std::string type;
    std::vector<FieldDescription> fields;
    int line = 0;
};

// One animated property of a clip (opacity or offset) from one value to another.
struct TrackDescription {
    std::string channel;
    Property from;
    Property to;
    int line = 0;
};

struct ClipDescription {
    std::vector<Property> properties;
    std::vector<TrackDescription> tracks;
    std::vector<BindingDescription> onEnd;
    int line = 0;
};

struct AnimatorDescription {
    // The flags with their starting values ("true" or "false" as written).
    std::vector<Property> flags;
    std::vector<ClipDescription> clips;
    int line = 0;
};

struct ObjectDescription {
    std::string name;
    // Every attribute besides the name: tag, active flag and layout.
    std::vector<Property> properties;
    std::vector<ElementDescription> elements;
    std::optional<AnimatorDescription> animator;
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
    int line = 0;
};

// A named value of the look written in <palette>: a colour, a number (a radius, a font size, a
// spacing) or insets (a padding or margins). Attributes refer to it as "@name".
struct PaletteEntry {
    enum class Kind { Colour, Number, Insets };

    Kind kind = Kind::Colour;
    std::string name;
    std::string value;
    int line = 0;
};

struct StartOrderEntry {
    std::string type;
    int line = 0;
};

struct SceneDescription {
    // The files the scene was read from, which turn a line back into a file and its own line.
    SourceLines lines;
    std::vector<StartOrderEntry> startOrder;
    // The palettes of every file, in reading order; references to them are already resolved.
    std::vector<PaletteEntry> palette;
    // The objects of the shown tree, under the scene's root, in file order.
    std::vector<ObjectDescription> objects;
    // The roots of the templates, kept out of the shown tree.
    std::vector<ObjectDescription> templates;
};

} // namespace ui::scene_file
