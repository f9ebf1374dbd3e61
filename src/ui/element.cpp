/*
 * Passes changes of an element on to the object that carries it, as a plain touch or a layout
 * touch. The setters compare first, so storing an equal value records nothing.
 */
#include "ui/element.h"

#include "ui/scene_object.h"

#include <utility>

namespace ui {

void Element::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        layoutChanged();
    }
}

void Element::changed() {
    if (owner_ != nullptr) {
        owner_->touch();
    }
}

void Element::layoutChanged() {
    // An element with no owner yet changes without a record; scene() has no such check and needs
    // an owner.
    if (owner_ != nullptr) {
        owner_->touchLayout();
    }
}

Scene& Element::scene() const {
    return owner_->scene();
}

void Selectable::setDescription(std::string description) {
    if (description_ != description) {
        description_ = std::move(description);
        changed();
    }
}

void Selectable::setInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        changed();
    }
}

void Selectable::setCurrent(bool current) {
    if (current_ != current) {
        current_ = current;
        changed();
    }
}

} // namespace ui
