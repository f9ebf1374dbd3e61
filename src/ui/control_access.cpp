#include "ui/control_access.h"

#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"

#include <array>

namespace ui {

namespace {

// Whether `tag` (what lies between "<" and ">") is one of the markup's own tags.
bool isMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
    }
    constexpr std::array<std::string_view, 3> plain{"b", "i", "u"};
    for (std::string_view name : plain) {
        if (tag == name) {
            return true;
        }
    }
    return tag == "color" || tag == "size" || tag.starts_with("color=") || tag.starts_with("size=");
}

// Whether `object` is a control or lies inside one (a button's caption, a field's text).
bool partOfControl(const SceneObject& object) {
    for (const SceneObject* above = &object; above != nullptr; above = above->parent()) {
        if (above->selectable() != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

bool operable(const SceneObject& object) {
    const Selectable* selectable = object.selectable();
    return selectable != nullptr && selectable->interactable() && object.activeInHierarchy();
}

std::string accessibleName(const SceneObject& object) {
    if (const InputField* field = object.input()) {
        return field->description().empty() ? object.name() : field->description();
    }
    if (const Dropdown* dropdown = object.dropdown()) {
        return dropdown->description().empty() ? dropdown->caption() : dropdown->description();
    }
    for (const Label* label : {static_cast<const Label*>(object.findInChildren<TextLabel>()),
                               static_cast<const Label*>(object.findInChildren<RichTextLabel>())}) {
        if (label != nullptr && !label->text().empty()) {
            return withoutMarkup(label->text());
        }
    }
    if (const Selectable* control = object.selectable();
        control != nullptr && !control->description().empty()) {
        return control->description();
    }
    return object.name();
}

std::string accessibleText(const SceneObject& object) {
    const Label* label =
        object.text() != nullptr ? static_cast<const Label*>(object.text()) : object.richText();
    if (label == nullptr || !label->enabled() || label->text().empty() || partOfControl(object)) {
        return {};
    }
    // A label may carry a sentence of its own for the ear ("Dəmir: 4,2 mq, gündəlik normanın
    // 30 %-i") where its text alone ("30 %") says too little.
    return object.richText() != nullptr && object.text() == nullptr
               ? withoutMarkup(label->spokenText())
               : label->spokenText();
}

std::string withoutMarkup(std::string_view markup) {
    std::string plain;
    plain.reserve(markup.size());
    while (!markup.empty()) {
        const std::size_t open = markup.find('<');
        const std::size_t close = open == std::string_view::npos ? open : markup.find('>', open);
        if (close == std::string_view::npos) {
            plain += markup;
            break;
        }
        plain += markup.substr(0, open);
        if (isMarkupTag(markup.substr(open + 1, close - open - 1))) {
            markup.remove_prefix(close + 1);
        } else {
            // A "<" of the text itself: a tag may still begin before the next ">".
            plain += '<';
            markup.remove_prefix(open + 1);
        }
    }
    return plain;
}

} // namespace ui
