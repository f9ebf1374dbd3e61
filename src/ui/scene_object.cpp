/*
 * Changes one node of the scene tree and records what each change affects. Changes of look go
 * through touch(), which moves the object's revision, reports to the scene and stamps the
 * ancestors. Changes of size, place, visibility or order go through touchLayout(), which also sets
 * stale flags up to the root. The layout reads those flags, stores its results with
 * setLayoutRect() or moveChildrenDown(), and resets the flags through childrenPlaced() and
 * arranged().
 */
#include "ui/scene_object.h"

#include "ui/component_type.h"
#include "ui/scene.h"

#include <algorithm>

namespace ui {

SceneObject::SceneObject(Key, Scene& scene, ObjectId id, std::string name)
    : m_scene(&scene), m_id(id), m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    if (m_name != name) {
        m_name = std::move(name);
        touch();
    }
}

void SceneObject::setTag(std::string tag) {
    if (m_tag != tag) {
        // The scene needs both tags, so this comes before the move that overwrites the old one and
        // empties `tag`.
        m_scene->retag(*this, m_tag, tag);
        m_tag = std::move(tag);
        touch();
    }
}

void SceneObject::setActive(bool active) {
    if (m_active == active) {
        return;
    }
    m_active = active;
    touchLayout();
    m_scene->structureChanged();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->m_parent) {
        if (!o->m_active) {
            return false;
        }
    }
    return true;
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

void SceneObject::setFocusScope(bool scope) {
    m_focusScope = scope;
    m_scene->marksChanged(*this);
}

void SceneObject::attach(Element& element) {
    element.m_owner = this;
    m_scene->marksChanged(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(m_children.size());
    for (const auto& c : m_children) {
        out.push_back(c.get());
    }
    return out;
}

std::size_t SceneObject::siblingIndex() const {
    if (m_parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    const std::size_t from = siblingIndex();
    // The parent holds at least this object, so size() - 1 cannot wrap below zero.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    // Taking the pointer out first leaves erase() an empty slot to destroy instead of this object.
    // `to` is the final position: moving A to 2 in A B C D gives B C D, then B C A D.
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    m_parent->touchLayout();
    m_scene->structureChanged();
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o != nullptr; o = o->m_parent) {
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

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name) {
            return c.get();
        }
        if (SceneObject* found = c->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::setSize(Size size) {
    if (m_rect.size != size) {
        m_rect.size = size;
        touchLayout();
    }
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (m_rect.localPosition != position) {
        m_rect.localPosition = position;
        touchLayout();
    }
}

void SceneObject::setAnchoring(Anchoring anchoring) {
    if (m_rect.anchoring != anchoring) {
        m_rect.anchoring = anchoring;
        touchLayout();
    }
}

void SceneObject::setLayoutRect(Rect rect) {
    // Compares with the rectangle including the parent's moves: with a stored y of 5 and 20 of
    // moves since, setting y 25 changes nothing. For y 40 the moves are settled first, or those 20
    // would be added again and it would read 60.
    if (layoutRect() != rect) {
        settleMoves();
        m_layoutRect = rect;
        touch();
    }
}

void SceneObject::settleMoves() {
    if (m_parent == nullptr) {
        return;
    }
    // Both getters compute from the counters saved last time, so they must run before the two
    // lines below overwrite those.
    m_layoutRect = layoutRect();
    m_revision = revision();
    m_movedDownBefore = m_parent->m_childrenMovedDown;
    m_childMovesBefore = m_parent->m_childMoves;
}

void SceneObject::moveChildrenDown(float dy) {
    if (dy == 0) {
        return;
    }
    // Only the totals change; each child adds the difference from its own saved counters when its
    // rectangle or revision is read.
    m_childrenMovedDown += static_cast<double>(dy);
    ++m_childMoves;
    m_scene->objectChanged();
    markSubtreeChanged();
}

void SceneObject::setOverlay(AnimationOverlay overlay) {
    if (m_overlay != overlay) {
        m_overlay = overlay;
        touch();
    }
}

Component& SceneObject::addComponent(const ComponentType& type) {
    auto component = type.create();
    component->m_object = this;
    Component& added = *component;
    // The component itself stays where it is when its pointer moves, so `added` remains valid.
    m_components.push_back(std::move(component));
    m_scene->componentAttached(added);
    touch();
    return added;
}

Component* SceneObject::componentOfType(const ComponentType& type) const {
    for (const auto& c : m_components) {
        if (&c->componentType() == &type) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    out.reserve(m_components.size());
    for (const auto& c : m_components) {
        out.push_back(c.get());
    }
    return out;
}

void SceneObject::touch() {
    ++m_revision;
    m_scene->objectChanged();
    markSubtreeChanged();
}

void SceneObject::markSubtreeChanged() {
    const std::uint64_t now = m_scene->revision();
    // Stamps always reach the root: an ancestor with this one has all above it stamped too.
    for (SceneObject* o = this; o != nullptr && o->m_subtreeRevision != now; o = o->m_parent) {
        o->m_subtreeRevision = now;
    }
}

void SceneObject::touchLayout() {
    touch();
    m_scene->markLayoutDirty(*this);
    m_layoutStale = true;
    markAncestorsStale();
}

// Uses touch() on this object, since touchLayout() would set m_layoutStale and make
// onlyAddedFirst() give 0. The child is marked before its own touchLayout(), whose walk upwards
// would otherwise record it as another child that changed.
void SceneObject::touchAddedFirst(SceneObject& child) {
    touch();
    m_scene->markLayoutDirty(*this);
    child.m_addedFirstFresh = true;
    ++m_addedFirst;
    child.touchLayout();
    markAncestorsStale();
}

void SceneObject::markAncestorsStale() {
    const SceneObject* below = this;
    for (SceneObject* above = m_parent; above != nullptr; above = above->m_parent) {
        above->m_staleBelow = true;
        // `below` climbs with the walk, so each ancestor judges its own direct child on the path.
        // Once set, the flag stays until childrenPlaced().
        above->m_otherChildChanged = above->m_otherChildChanged || !below->m_addedFirstFresh;
        below = above;
    }
}

void SceneObject::childrenPlaced(std::optional<ArrangedColumn> column, bool onlyAddedFirst) {
    // Rows only added on top are the first children, and the others carry no mark.
    const std::size_t marked = onlyAddedFirst ? m_addedFirst : m_children.size();
    // The second bound keeps the index valid even if m_addedFirst exceeds the number of children.
    for (std::size_t i = 0; i < marked && i < m_children.size(); ++i) {
        m_children[i]->m_addedFirstFresh = false;
    }
    m_otherChildChanged = false;
    m_addedFirst = 0;
    m_arrangedColumn = column;
}

} // namespace ui
