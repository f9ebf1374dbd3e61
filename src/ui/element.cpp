/*
 * Passes changes of an element on to its owner as touch() or touchLayout(). Setters compare first,
 * so that setting an equal value leaves the owner alone, and an element without an owner keeps the
 * new value but reports nothing.
 */
#include "ui/element.h"

#include "ui/scene_object.h"

#include <utility>

namespace ui {

void Element::setEnabled(bool enabled) {
    if (m_enabled != enabled) {
        m_enabled = enabled;
        layoutChanged();
    }
}

void Element::changed() {
    if (m_owner != nullptr) {
        m_owner->touch();
    }
}

void Element::layoutChanged() {
    if (m_owner != nullptr) {
        m_owner->touchLayout();
    }
}

// Needs an owner: there is no null check here, unlike in the two functions above.
Scene& Element::scene() const {
    return m_owner->scene();
}

void Selectable::setDescription(std::string description) {
    if (m_description != description) {
        m_description = std::move(description);
        changed();
    }
}

void Selectable::setInteractable(bool interactable) {
    if (m_interactable != interactable) {
        m_interactable = interactable;
        changed();
    }
}

void Selectable::setCurrent(bool current) {
    if (m_current != current) {
        m_current = current;
        changed();
    }
}

} // namespace ui
