#pragma once

#include "web/json_writer.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {
class Resources;
}

namespace ui {
class Palette;
class Scene;
class SceneObject;
class ScrollView;
} // namespace ui

namespace web {

// Describes the shown tree of a scene to the page as JSON, for drawing and for the page's own
// controls (buttons, switches, fields, sliders, lists that a phone's keyboard and a screen reader
// use). Every object appears as {"i": id, "c": [children]}; a control, and any other object
// whose revision moved since the last description (or that the page has not seen), also carries
// its rectangle, animation overlay and elements; a hidden one carries only "hidden": true.
//
// {"scene": n, "focus": id, "root": {...}}, "announce": the text a screen reader should read out
// when the scene announced something since the last description, and for a new scene "look": the
// palette's colours
// ([r, g, b, a]) and numbers the page draws controls with, by name. Objects carry "i" (id), "n"
// (name), "x", "y", "w", "h" (the layout rectangle in the parent's space), "ox", "oy", "opacity",
// "scale", "clip", "image"
// {"colour", "picture" (a file path), "mode", "radius", "edge", "edgeWidth", "shadow",
// "shadowDepth"}, "label" {"text", "rich", "colour", "size", "bold", "align", "valign", "wrap"},
// "control" {"kind", "name" (what a screen reader says), "interactable", "current", and "on" /
// "value", "options", "caption" / "text", "caret", "anchor", "readOnly", "type" / "value", "min",
// "max", "step"}. A scroll view always carries "bar": false or its scroll indicator {"x", "y",
// "w", "h", "colour"} in its own space.
class SceneSnapshot {
public:
    explicit SceneSnapshot(const platform::Resources& resources);

    // The description of `scene` now; `sceneNumber` changes when the scene is replaced, which
    // makes every object new to the page.
    const std::string& describe(const ui::Scene& scene, std::uint64_t sceneNumber);

private:
    void object(const ui::SceneObject& object);
    void looks(const ui::SceneObject& object);
    void look(const ui::Palette& palette);
    void control(const ui::SceneObject& object);
    void scrollIndicator(const ui::ScrollView& view);

    const platform::Resources& m_resources;
    JsonWriter m_json;
    std::uint64_t m_sceneNumber = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> m_sentRevisions; // by object id
    std::uint64_t m_sentAnnouncements = 0;
};

} // namespace web
