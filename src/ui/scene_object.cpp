#include "ui/scene_object.h"

#include "ui/component_type.h"
#include "ui/scene.h"

#include <algorithm>

namespace ui {

SceneObject::SceneObject(Key, Scene& scene, ObjectId id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    if (name_ != name) {
        name_ = std::move(name);
        touch();
    }
}

void SceneObject::setTag(std::string tag) {
    if (tag_ != tag) {
        scene_->retag(*this, tag_, tag);
        tag_ = std::move(tag);
        touch();
    }
}

void SceneObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    touchLayout();
    scene_->structureChanged();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void SceneObject::setFocusScope(bool scope) {
    focusScope_ = scope;
    scene_->marksChanged(*this);
}

void SceneObject::attach(Element& element) {
    element.owner_ = this;
    scene_->marksChanged(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

std::size_t SceneObject::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const std::size_t from = siblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    parent_->touchLayout();
    scene_->structureChanged();
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

Selectable* SceneObject::selectable() const {
    if (Button* b = button()) {
        return b;
    }
    if (Toggle* t = toggle()) {
        return t;
    }
    if (Dropdown* d = dropdown()) {
        return d;
    }
    if (InputField* f = input()) {
        return f;
    }
    return slider();
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
        if (SceneObject* found = c->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::setSize(Size size) {
    if (rect_.size != size) {
        rect_.size = size;
        touchLayout();
    }
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (rect_.localPosition != position) {
        rect_.localPosition = position;
        touchLayout();
    }
}

void SceneObject::setAnchoring(Anchoring anchoring) {
    if (rect_.anchoring != anchoring) {
        rect_.anchoring = anchoring;
        touchLayout();
    }
}

void SceneObject::setLayoutRect(Rect rect) {
    if (layoutRect_ != rect) {
        layoutRect_ = rect;
        touch();
    }
}

void SceneObject::setOverlay(AnimationOverlay overlay) {
    if (overlay_ != overlay) {
        overlay_ = overlay;
        touch();
    }
}

Component& SceneObject::addComponent(const ComponentType& type) {
    auto component = type.create();
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->componentAttached(added);
    touch();
    return added;
}

Component* SceneObject::componentOfType(const ComponentType& type) const {
    for (const auto& c : components_) {
        if (&c->componentType() == &type) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) {
        out.push_back(c.get());
    }
    return out;
}

void SceneObject::touch() {
    ++revision_;
    scene_->objectChanged();
}

void SceneObject::touchLayout() {
    touch();
    scene_->markLayoutDirty(*this);
    layoutStale_ = true;
    for (SceneObject* above = parent_; above != nullptr; above = above->parent_) {
        above->staleBelow_ = true;
    }
}

} // namespace ui
