/*
 * Turns the object tree of a scene into one JSON text, written from the top down into a single
 * writer: first the facts about the whole scene, then each object with its children nested inside
 * it. What goes out depends on what went out before: the revision last sent for each object id and
 * the announcement count last sent decide what is left out, and a changed scene number makes the
 * revisions void. A description is therefore a difference from the one before, and the page has to
 * receive them all, in order. Elements an object lacks are written as false, so that the page can
 * drop what it drew earlier.
 */
#include "web/scene_snapshot.h"

#include "platform/resources.h"
#include "ui/control_access.h"
#include "ui/input_field.h"
#include "ui/keyboard_focus.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

#include <array>

namespace web {

namespace {

// The ids in "i", "focus", "cover" and "shows" and the keys of m_sentRevisions all come from here,
// so they can be compared with each other. In "focus", "cover" and "shows" a 0 means no object.
std::uint64_t key(ui::ObjectId id) {
    return static_cast<std::uint64_t>(id);
}

// Filled shares the name of Stretched, so the page draws both alike. The switch has no default,
// which lets a compiler that checks enum switches point out a mode added later; until it is named
// here it falls through to "stretched".
std::string_view modeName(ui::DrawMode mode) {
    switch (mode) {
    case ui::DrawMode::Sliced:
        return "sliced";
    case ui::DrawMode::Tiled:
        return "tiled";
    case ui::DrawMode::Stretched:
    case ui::DrawMode::Filled:
        break;
    }
    return "stretched";
}

std::string_view alignName(ui::HorizontalAlignment alignment) {
    switch (alignment) {
    case ui::HorizontalAlignment::Center:
        return "center";
    case ui::HorizontalAlignment::Right:
        return "right";
    case ui::HorizontalAlignment::Justified:
        return "justified";
    case ui::HorizontalAlignment::Left:
        break;
    }
    // Reached for Left, and for a value the switch does not name.
    return "left";
}

std::string_view valignName(ui::VerticalAlignment alignment) {
    switch (alignment) {
    case ui::VerticalAlignment::Middle:
        return "middle";
    case ui::VerticalAlignment::Bottom:
        return "bottom";
    case ui::VerticalAlignment::Top:
        break;
    }
    return "top";
}

std::string_view inputTypeName(ui::ContentType type) {
    switch (type) {
    case ui::ContentType::Integer:
        return "integer";
    case ui::ContentType::Decimal:
        return "decimal";
    case ui::ContentType::Standard:
        break;
    }
    return "standard";
}

// Writes only the value, so the caller writes the key first. The channels go out as whole numbers
// from 0 to 255 with alpha last: {50, 50, 50, 255} becomes [50,50,50,255].
void colour(JsonWriter& json, ui::Color c) {
    json.beginArray();
    for (const std::uint8_t channel : std::array{c.r, c.g, c.b, c.a}) {
        json.integer(channel);
    }
    json.endArray();
}

} // namespace

// The resources are kept by reference and must outlive the snapshot.
SceneSnapshot::SceneSnapshot(const platform::Resources& resources) : m_resources(resources) {}

// The text returned is the writer's own and is cleared by the next call, so the caller must use or
// copy it before then. m_sceneNumber starts at 0, so the first scene needs another number to count
// as new and bring its palette along.
const std::string& SceneSnapshot::describe(const ui::Scene& scene, std::uint64_t sceneNumber) {
    const bool newScene = sceneNumber != m_sceneNumber;
    if (newScene) {
        // Without this, an object of the new scene that has the id and revision of an old one
        // would be taken as already sent. It is also the only place where entries of objects that
        // are gone leave the map.
        m_sentRevisions.clear();
        m_sceneNumber = sceneNumber;
    }
    m_json.clear();
    m_json.beginObject();
    m_json.key("scene");
    m_json.integer(static_cast<long long>(sceneNumber));
    if (newScene) {
        // Sent once for each scene number, so the page has to keep these values until the next
        // "look" arrives.
        look(scene.palette());
    }
    m_json.key("focus");
    const ui::SceneObject* focused = scene.focused();
    m_json.integer(focused != nullptr ? static_cast<long long>(key(focused->id())) : 0);
    // An open focus scope (the side menu's panel) and what holds it with its backdrop cover the
    // rest, which is out of reach of the keyboard and of screen readers meanwhile.
    m_json.key("cover");
    const ui::SceneObject* scope = ui::openFocusScope(scene);
    // The parent is taken so that the backdrop beside the panel counts as part of the cover. A
    // scope without a parent covers by itself, and without an open scope the id written is 0.
    const ui::SceneObject* cover =
        scope != nullptr && scope->parent() != nullptr ? scope->parent() : scope;
    m_json.integer(cover != nullptr ? static_cast<long long>(key(cover->id())) : 0);
    // The count is compared, not the text, so the same sentence announced twice is read out twice.
    // If the count went from 2 to 5 since the last call, one "announce" goes out, with the text
    // the scene holds now.
    if (scene.announcementCount() != m_sentAnnouncements) {
        m_sentAnnouncements = scene.announcementCount();
        m_json.key("announce");
        m_json.string(scene.announcement());
    }
    m_json.key("root");
    object(scene.root());
    m_json.endObject();
    return m_json.text();
}

// Each name is both the palette's key and the JSON key. A name the palette lacks still goes out,
// as a default colour or 0, so the page finds every key it expects.
void SceneSnapshot::look(const ui::Palette& palette) {
    m_json.key("look");
    m_json.beginObject();
    for (const std::string_view name : {"brand", "toggle-off", "slider-track", "control-knob",
                                        "pressed-shade", "selection", "text", "text-light"}) {
        m_json.key(name);
        colour(m_json, palette.colour(name).value_or(ui::Color{}));
    }
    for (const std::string_view name :
         {"control-knob-border", "toggle-height", "toggle-length", "toggle-knob-inset",
          "slider-handle", "slider-track-height", "caret-width"}) {
        m_json.key(name);
        m_json.number(static_cast<double>(palette.number(name).value_or(0)));
    }
    m_json.endObject();
}

// Writes one complete JSON object and calls itself for the children, so the nesting of the text
// follows the tree. Each way out has to close what it opened.
void SceneSnapshot::object(const ui::SceneObject& object) {
    m_json.beginObject();
    m_json.key("i");
    m_json.integer(static_cast<long long>(key(object.id())));
    // A hidden object ends here, before its revision is looked up and before its children. Nothing
    // below it is marked as sent, so changes made while it is hidden go out once it shows again;
    // looks that did not change are not repeated, and the page has to keep them.
    if (!object.activeSelf()) {
        m_json.key("hidden");
        m_json.boolean(true);
        m_json.endObject();
        return;
    }
    // An id not seen before gets the value 0 here, so a new object is described as long as its
    // revision is not 0.
    std::uint64_t& sent = m_sentRevisions[key(object.id())];
    // A control's name may come from a label below it, whose changes leave the control's own
    // revision alone: controls, few, are always described.
    if (sent != object.revision() || object.selectable() != nullptr) {
        sent = object.revision();
        looks(object);
    }
    if (const ui::ScrollView* view = object.scrollView()) {
        // The content moves without the view's own revision moving: described every time.
        scrollIndicator(*view);
    }
    m_json.key("c");
    m_json.beginArray();
    for (const ui::SceneObject* child : object.children()) {
        // The parameter hides the method of the same name, hence the this->.
        this->object(*child);
    }
    m_json.endArray();
    m_json.endObject();
}

void SceneSnapshot::scrollIndicator(const ui::ScrollView& view) {
    const std::optional<ui::Rect> bar = view.shownIndicator();
    m_json.key("bar");
    // False tells the page to remove a bar it drew before; leaving the key out would not.
    if (!bar) {
        m_json.boolean(false);
        return;
    }
    m_json.beginObject();
    for (const auto& [name, value] : std::array<std::pair<std::string_view, float>, 4>{
             {{"x", bar->x}, {"y", bar->y}, {"w", bar->width}, {"h", bar->height}}}) {
        m_json.key(name);
        m_json.number(static_cast<double>(value));
    }
    m_json.key("colour");
    // This colour is not among those of look(), so it travels with each bar.
    colour(m_json,
           view.object().scene().palette().colour("scroll-indicator").value_or(ui::Color{}));
    m_json.endObject();
}

// Writes the whole appearance even if one value changed, because a revision tells only that
// something moved. The JSON object must be open already.
void SceneSnapshot::looks(const ui::SceneObject& object) {
    m_json.key("n");
    m_json.string(object.name());
    const ui::Rect& rect = object.layoutRect();
    const ui::AnimationOverlay& overlay = object.overlay();
    for (const auto& [name, value] :
         std::array<std::pair<std::string_view, float>, 7>{{{"x", rect.x},
                                                            {"y", rect.y},
                                                            {"w", rect.width},
                                                            {"h", rect.height},
                                                            {"ox", overlay.offset.x},
                                                            {"oy", overlay.offset.y},
                                                            {"scale", overlay.scale}}}) {
        m_json.key(name);
        m_json.number(static_cast<double>(value));
    }
    m_json.key("opacity");
    m_json.number(static_cast<double>(overlay.opacity));
    m_json.key("clip");
    // Scrolled content and a field's text can both be larger than their box and have to be cut at
    // its edge.
    m_json.boolean(object.scrollView() != nullptr || ui::showsFieldText(object));

    const ui::Image* image = object.image();
    m_json.key("image");
    // A disabled image is written like a missing one.
    if (image != nullptr && image->enabled()) {
        m_json.beginObject();
        m_json.key("colour");
        colour(m_json, image->color());
        m_json.key("picture");
        // An image without a picture and one for which the resources give no file both end as an
        // empty path, which leaves the page the colour, edge and shadow to draw.
        const auto file =
            image->picture().empty() ? std::nullopt : m_resources.picture(image->picture().name);
        m_json.string(file ? file->string() : "");
        m_json.key("mode");
        m_json.string(modeName(image->drawMode()));
        m_json.key("radius");
        m_json.number(static_cast<double>(image->cornerRadius()));
        m_json.key("edge");
        colour(m_json, image->edge().colour);
        m_json.key("edgeWidth");
        m_json.number(static_cast<double>(image->edge().width));
        m_json.key("shadow");
        colour(m_json, image->shadow().colour);
        m_json.key("shadowDepth");
        m_json.number(static_cast<double>(image->shadow().depth));
        m_json.endObject();
    } else {
        m_json.boolean(false);
    }

    // Means only that there is no plain text; with neither kind of label the pointer below is null
    // and this value goes unused. Plain text wins if an object has both.
    const bool rich = object.text() == nullptr;
    const ui::Label* label = object.text() != nullptr
                                 ? static_cast<const ui::Label*>(object.text())
                                 : static_cast<const ui::Label*>(object.richText());
    m_json.key("label");
    if (label != nullptr && label->enabled()) {
        m_json.beginObject();
        m_json.key("text");
        m_json.string(label->text());
        m_json.key("rich");
        m_json.boolean(rich);
        m_json.key("colour");
        colour(m_json, label->color());
        m_json.key("size");
        m_json.number(static_cast<double>(label->fontSize()));
        m_json.key("bold");
        m_json.boolean(label->bold());
        m_json.key("align");
        m_json.string(alignName(label->horizontalAlignment()));
        m_json.key("valign");
        m_json.string(valignName(label->verticalAlignment()));
        m_json.key("wrap");
        m_json.boolean(label->wraps());
        // Sent only when it differs, so a label without "spoken" is read out as its text.
        if (label->spokenText() != label->text()) {
            m_json.key("spoken");
            m_json.string(label->spokenText());
        }
        m_json.endObject();
    } else {
        m_json.boolean(false);
    }
    control(object);
}

// Runs for a selectable object in every description, changed or not. The first matching element
// decides the kind, and the keys after "kind" depend on it: "value" is a whole number for a
// dropdown but a real number for a slider.
void SceneSnapshot::control(const ui::SceneObject& object) {
    const ui::Selectable* selectable = object.selectable();
    m_json.key("control");
    if (selectable == nullptr) {
        m_json.boolean(false);
        return;
    }
    m_json.beginObject();
    m_json.key("name");
    m_json.string(ui::accessibleName(object));
    m_json.key("interactable");
    m_json.boolean(selectable->interactable());
    m_json.key("current");
    m_json.boolean(selectable->current());
    m_json.key("kind");
    if (const ui::Toggle* toggle = object.toggle()) {
        m_json.string("toggle");
        m_json.key("on");
        m_json.boolean(toggle->isOn());
    } else if (const ui::Dropdown* dropdown = object.dropdown()) {
        m_json.string("dropdown");
        m_json.key("value");
        m_json.integer(dropdown->value());
        m_json.key("caption");
        m_json.string(dropdown->caption());
        m_json.key("options");
        m_json.beginArray();
        for (const std::string& option : dropdown->options()) {
            m_json.string(option);
        }
        m_json.endArray();
    } else if (const ui::InputField* input = object.input()) {
        m_json.string("input");
        m_json.key("text");
        m_json.string(input->text());
        m_json.key("caret");
        m_json.integer(static_cast<long long>(input->caret()));
        m_json.key("anchor");
        m_json.integer(static_cast<long long>(input->selectionAnchor()));
        m_json.key("readOnly");
        m_json.boolean(input->readOnly());
        m_json.key("type");
        m_json.string(inputTypeName(input->contentType()));
        m_json.key("shows");
        // The field's text is drawn by another object, which this id names; a field without one
        // gives 0.
        const ui::SceneObject* shown = input->textComponent().get();
        m_json.integer(shown != nullptr ? static_cast<long long>(key(shown->id())) : 0);
    } else if (const ui::Slider* slider = object.slider()) {
        m_json.string("slider");
        m_json.key("value");
        m_json.number(static_cast<double>(slider->value()));
        m_json.key("min");
        m_json.number(static_cast<double>(slider->minValue()));
        m_json.key("max");
        m_json.number(static_cast<double>(slider->maxValue()));
        m_json.key("whole");
        m_json.boolean(slider->wholeNumbers());
    } else {
        // Any selectable that is none of the kinds above, so a new kind of control appears as a
        // button until it has its own branch.
        m_json.string("button");
    }
    m_json.endObject();
}

} // namespace web
