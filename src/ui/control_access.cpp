/*
 * Answers two questions about an object's control by reading its elements: whether it can be
 * operated, and what to call it. The name comes from a chain of fallbacks that returns at the
 * first match, so the order of the checks is the priority.
 */
#include "ui/control_access.h"

#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"

namespace ui {

bool operable(const SceneObject& object) {
    const Selectable* selectable = object.selectable();
    return selectable != nullptr && selectable->interactable() && object.activeInHierarchy();
}

std::string accessibleName(const SceneObject& object) {
    if (const InputField* field = object.input()) {
        return field->description().empty() ? object.name() : field->description();
    }
    if (const Dropdown* dropdown = object.dropdown()) {
        return dropdown->caption();
    }
    // A plain label is tried before a rich one, and one with empty text is passed over.
    for (const Label* label : {static_cast<const Label*>(object.findInChildren<TextLabel>()),
                               static_cast<const Label*>(object.findInChildren<RichTextLabel>())}) {
        if (label != nullptr && !label->text().empty()) {
            return label->text();
        }
    }
    if (const Selectable* control = object.selectable();
        control != nullptr && !control->description().empty()) {
        return control->description();
    }
    return object.name();
}

} // namespace ui
