/*
 * Keeps a tree of objects and moves it forward frame by frame. The tree owns the objects, while
 * m_objects and the sets of ids only index them, so whatever adds or removes an object must keep
 * those in step. Component starts, routine resumptions and clip ends run through runEvent(), which
 * puts off removals until the outermost event ends, so an object destroyed in a handler still
 * exists until then. Layout comes last in a frame and so takes in what the earlier steps changed.
 */
#include "ui/scene.h"

#include "ui/component_type.h"
#include "ui/stop.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace ui {

namespace {

// Copies element E of a template object onto its clone.
template <class E>
void copyElement(const std::unique_ptr<E>& from, std::unique_ptr<E>& to) {
    if (from) {
        to = std::make_unique<E>(*from);
    }
}

void remapValue(FieldValue& value, const CloneMap& map) {
    if (auto* ref = std::get_if<Ref>(&value)) {
        *ref = map.remap(*ref);
    } else if (auto* refs = std::get_if<std::vector<Ref>>(&value)) {
        for (auto& r : *refs) {
            r = map.remap(r);
        }
    }
}

// An element is cloned by plain copy, so its bindings still point into the original until this
// runs. An element type that gains references needs a branch here.
void remapElements(SceneObject& clone, const CloneMap& map) {
    if (auto* b = clone.button()) {
        b->onClick().remap(map);
    }
    if (auto* t = clone.toggle()) {
        t->onValueChanged().remap(map);
    }
    if (auto* d = clone.dropdown()) {
        d->onValueChanged().remap(map);
    }
    if (auto* s = clone.slider()) {
        s->onValueChanged().remap(map);
    }
    if (auto* i = clone.input()) {
        i->remap(map);
    }
    if (auto* v = clone.scrollView()) {
        v->remap(map);
    }
    if (auto* a = clone.animator()) {
        a->remap(map);
    }
}

// Whether the rectangle of `object` depends on its children, so that a change below it moves it.
bool sizeFollowsChildren(const SceneObject& object) {
    if (object.layoutGroup() == nullptr) {
        return false;
    }
    const auto& anchoring = object.rectTransform().anchoring;
    if (anchoring.horizontal.fitContent || anchoring.vertical.fitContent) {
        return true;
    }
    // A parent group that fits its children sizes this object by its content, so the object
    // follows its own children even without fitContent.
    const SceneObject* parent = object.parent();
    const LayoutGroup* group = parent ? parent->layoutGroup() : nullptr;
    return group != nullptr &&
           (group->childWidth() == ChildSizing::Fit || group->childHeight() == ChildSizing::Fit);
}

} // namespace

Scene::Scene(Environment& environment)
    : m_environment(environment), m_layout(environment.textMetrics) {
    m_root = makeObject("root");
    m_templates = makeObject("templates");
    // Inactive from the start, so that objects below it do not count as active in the hierarchy
    // and are neither found by tag nor started.
    m_templates->m_active = false;
    m_root->m_layoutRect = Rect{0, 0, m_viewport.width, m_viewport.height};
}

Scene::~Scene() {
    // References read as empty while the tree and the waiting routines are torn down.
    m_objects.clear();
    m_tagged.clear();
}

std::unique_ptr<SceneObject> Scene::makeObject(std::string name) {
    // Ids only rise and are not reused, which is why the ordered sets of ids list objects in
    // creation order.
    const auto id = ObjectId{m_nextId++};
    auto object = std::make_unique<SceneObject>(SceneObject::Key{}, *this, id, std::move(name));
    m_objects.emplace(id, object.get());
    return object;
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object, SceneObject& parent,
                          Placement placement) {
    object->m_parent = &parent;
    object->m_movedDownBefore = parent.m_childrenMovedDown;
    object->m_childMovesBefore = parent.m_childMoves;
    SceneObject& adopted = *object;
    auto& siblings = parent.m_children;
    siblings.insert(placement == Placement::First ? siblings.begin() : siblings.end(),
                    std::move(object));
    if (placement == Placement::First) {
        parent.touchAddedFirst(adopted);
    } else {
        adopted.touchLayout();
        parent.touchLayout();
    }
    structureChanged();
    return adopted;
}

SceneObject& Scene::createObject(std::string name, SceneObject& parent, Placement placement) {
    return adopt(makeObject(std::move(name)), parent, placement);
}

SceneObject* Scene::find(ObjectId id) const {
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    const auto ids = m_tagged.find(tag);
    if (ids == m_tagged.end()) {
        return nullptr;
    }
    for (const ObjectId id : ids->second) {
        SceneObject* object = m_objects.at(id);
        if (object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    const auto ids = m_tagged.find(tag);
    if (ids == m_tagged.end()) {
        return found;
    }
    for (const ObjectId id : ids->second) {
        SceneObject* object = m_objects.at(id);
        if (object->activeInHierarchy()) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<SceneObject*> Scene::focusScopes() const {
    std::vector<SceneObject*> scopes;
    for (const ObjectId id : m_focusScopes) {
        scopes.push_back(m_objects.at(id));
    }
    return scopes;
}

void Scene::marksChanged(const SceneObject& object) {
    const auto file = [&object](std::set<ObjectId>& ids, bool marked) {
        if (marked) {
            ids.insert(object.id());
        } else {
            ids.erase(object.id());
        }
    };
    file(m_animated, object.animator() != nullptr);
    file(m_scrolling, object.scrollView() != nullptr);
    file(m_focusScopes, object.focusScope());
}

// An empty string stands for no tag: cloneTree() passes an empty `from` for a new copy, remove()
// an empty `to`. A non-empty `from` must be the tag the object is filed under.
void Scene::retag(const SceneObject& object, const std::string& from, const std::string& to) {
    if (!from.empty()) {
        const auto ids = m_tagged.find(from);
        ids->second.erase(object.id());
        if (ids->second.empty()) {
            m_tagged.erase(ids);
        }
    }
    if (!to.empty()) {
        m_tagged[to].insert(object.id());
    }
}

// Builds the copy detached from any parent, each object before its children, which gives the new
// ids their depth-first order. Components are made afresh and references still point into the
// original; instantiate() completes both with the help of `map` and `pairs`.
std::unique_ptr<SceneObject>
Scene::cloneTree(const SceneObject& original, CloneMap& map,
                 std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs) {
    auto copy = makeObject(original.m_name);
    map.add(original.m_id, copy->m_id);
    pairs.emplace_back(&original, copy.get());
    copy->m_tag = original.m_tag;
    retag(*copy, {}, copy->m_tag);
    copy->m_active = original.m_active;
    copy->m_rect = original.m_rect;
    copy->m_layoutRect = original.layoutRect();
    copy->m_overlay = original.m_overlay;
    // Walks both tuples of element slots in step, so each element lands in the slot of its own
    // type.
    std::apply(
        [&](const auto&... from) {
            std::apply([&](auto&... to) { (copyElement(from, to), ...); }, copy->m_elements);
        },
        original.m_elements);
    std::apply([&](auto&... slots) { ((slots ? copy->attach(*slots) : void()), ...); },
               copy->m_elements);
    copy->setFocusScope(original.m_focusScope);
    // The order must match the original's, because instantiate() pairs the components by index.
    for (const auto& component : original.m_components) {
        copy->addComponent(component->componentType());
    }
    for (const auto& child : original.m_children) {
        auto childCopy = cloneTree(*child, map, pairs);
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

// Works in two passes, since an object can refer to one that is cloned after it. If objects 5 and
// 6 become 20 and 21, a reference from 5 to 6 can be turned to 21 only once the map holds both.
// The clone joins the container last, so the original's child lists stay unchanged while they are
// copied.
SceneObject& Scene::instantiate(const SceneObject& original, SceneObject& container,
                                Placement placement) {
    CloneMap map;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    auto clone = cloneTree(original, map, pairs);
    for (const auto& [from, to] : pairs) {
        remapElements(*to, map);
        for (std::size_t i = 0; i < from->m_components.size(); ++i) {
            const Component& source = *from->m_components[i];
            Component& target = *to->m_components[i];
            for (const Field& field : source.componentType().fields()) {
                FieldValue value = field.get(source);
                remapValue(value, map);
                // The value was read from the same field, so its kind always matches.
                static_cast<void>(field.set(target, std::move(value)));
            }
        }
    }
    return adopt(std::move(clone), container, placement);
}

// The flag makes a second request return at once, and the root and the template holder are
// refused. Outside an event the object is gone when this returns, so the caller must not use its
// reference afterwards.
void Scene::destroy(SceneObject& object) {
    if (object.m_beingDestroyed || &object == m_root.get() || &object == m_templates.get()) {
        return;
    }
    object.m_beingDestroyed = true;
    object.touch();
    m_pendingDestroy.push_back(object.id());
    if (!inEvent()) {
        flushDestroyed();
    }
}

void Scene::flushDestroyed() {
    while (!m_pendingDestroy.empty()) {
        // The list is taken first, and the outer loop picks up whatever is queued meanwhile. Each
        // id is looked up again because it may have gone with another: when a parent and its child
        // are both queued, removing the parent removes the child too.
        const auto ids = std::exchange(m_pendingDestroy, {});
        for (const ObjectId id : ids) {
            if (SceneObject* object = find(id)) {
                remove(*object);
            }
        }
    }
}

// Takes the whole subtree out of the indexes before freeing it, so find() already returns null for
// these objects while their destructors run. `object` must have a parent.
void Scene::remove(SceneObject& object) {
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->m_children) {
            subtree.push_back(child.get());
        }
    }
    for (SceneObject* o : subtree) {
        for (const auto& component : o->m_components) {
            m_routines.stopOwnedBy(*component);
            std::erase(m_unstarted, component.get());
        }
        retag(*o, o->m_tag, {});
        m_objects.erase(o->m_id);
        m_layoutDirty.erase(o->m_id);
        m_animated.erase(o->m_id);
        m_scrolling.erase(o->m_id);
        m_focusScopes.erase(o->m_id);
    }
    SceneObject& parent = *object.m_parent;
    auto& siblings = parent.m_children;
    const auto slot = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& c) { return c.get() == &object; });
    // Held until the function returns, so the destructors run after the child list is whole again
    // and the revisions have moved.
    std::unique_ptr<SceneObject> owned = std::move(*slot);
    siblings.erase(slot);
    parent.touchLayout();
    ++m_removals;
    structureChanged();
}

void Scene::runEvent(const std::function<void()>& action) {
    // A nested call joins the running event and catches nothing, so its failure passes on to the
    // outer action.
    if (inEvent()) {
        action();
        return;
    }
    ++m_eventDepth;
    try {
        action();
    } catch (const Stop&) {
        // An operation met a missing object or entry and ended there, as designed.
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vitanor: an event handler failed: %s\n", failure.what());
    } catch (...) {
        std::fputs("vitanor: an event handler failed\n", stderr);
    }
    --m_eventDepth;
    // Flags are noticed before the removal, while objects destroyed in the event can still be
    // found. Both steps also follow an action that failed.
    noticeFlagChanges();
    flushDestroyed();
}

void Scene::flagsChanged(const SceneObject& object) {
    if (inEvent()) {
        m_flagsChanged.push_back(object.id());
    }
}

void Scene::noticeFlagChanges() {
    std::vector<ObjectId> changed;
    changed.swap(m_flagsChanged);
    for (const ObjectId id : changed) {
        if (SceneObject* object = find(id); object != nullptr && object->animator() != nullptr) {
            object->animator()->noticeFlags();
        }
    }
}

void Scene::setStartOrder(std::vector<std::string> typeNames) {
    m_startOrder = std::move(typeNames);
}

// With the order {A, B}, type A ranks 0, B ranks 1 and a type not listed ranks 2, since find()
// then returns the end.
std::size_t Scene::startRank(const Component& component) const {
    const auto found =
        std::find(m_startOrder.begin(), m_startOrder.end(), component.componentType().name());
    return static_cast<std::size_t>(found - m_startOrder.begin());
}

void Scene::componentAttached(Component& component) {
    m_unstarted.push_back(&component);
}

// Works in rounds, because a start can show or create objects whose components are then due as
// well. It ends with a round that finds none.
void Scene::startShownComponents() {
    for (;;) {
        std::vector<Component*> due;
        for (Component* c : m_unstarted) {
            if (!c->object().isBeingDestroyed() && c->object().activeInHierarchy()) {
                due.push_back(c);
            }
        }
        if (due.empty()) {
            return;
        }
        // Equal ranks go by object id, and the stable sort keeps components of one object with
        // equal rank in the order of m_unstarted.
        std::stable_sort(due.begin(), due.end(), [this](const Component* a, const Component* b) {
            const auto rankA = startRank(*a);
            const auto rankB = startRank(*b);
            return rankA != rankB ? rankA < rankB : a->object().id() < b->object().id();
        });
        std::vector<std::pair<Ref, Component*>> queue;
        for (Component* c : due) {
            // The whole round leaves the list before its first start() runs, so neither a later
            // round nor a nested call starts a component again.
            std::erase(m_unstarted, c);
            c->m_started = true;
            queue.emplace_back(Ref(c->object()), c);
        }
        // Only the owner's existence is checked again: a component whose object an earlier start
        // has hidden still starts.
        for (const auto& [owner, component] : queue) {
            // A start earlier in the queue may have destroyed this one's object.
            if (owner.get() != nullptr) {
                // A copy, as older compilers cannot capture a structured binding.
                Component* const starting = component;
                runEvent([starting] { starting->start(); });
            }
        }
    }
}

void Scene::startRoutine(const Component& owner, Routine routine) {
    m_routines.start(owner, std::move(routine), m_now);
}

bool Scene::startRoutine(Component& owner, std::string_view name) {
    const NamedRoutine* routine = owner.componentType().findRoutine(name);
    if (routine == nullptr) {
        return false;
    }
    startRoutine(owner, routine->make(owner));
    return true;
}

// Splits the time evenly: 0.025 s is 1.5 frames, rounded up to 2 of 0.0125 s each. The 1e-6 keeps
// a product that rounding left a hair above a whole number from costing an extra frame. Zero or
// less runs one frame without moving the clock.
void Scene::advance(double seconds) {
    const int frames =
        seconds <= 0 ? 1
                     : std::max(1, static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-6)));
    const double dt = seconds <= 0 ? 0.0 : seconds / frames;
    for (int i = 0; i < frames; ++i) {
        frame(dt);
    }
}

void Scene::frame(double dt) {
    ++m_frames;
    m_now += dt;
    startShownComponents();
    m_routines.resumeDue(m_now, [this](const std::function<void()>& step) { runEvent(step); });
    stepAnimators(static_cast<float>(dt));
    stepScrollViews(static_cast<float>(dt));
    layoutChanged();
}

bool Scene::moving() const {
    if (m_routines.waitingCount() > 0) {
        return true;
    }
    // Only the objects filed with an animator or a scroll view can move: a long list of rows
    // without either costs nothing here.
    const bool animating = std::any_of(m_animated.begin(), m_animated.end(), [this](ObjectId id) {
        const SceneObject& object = *m_objects.at(id);
        return object.animator()->busy(object.activeInHierarchy());
    });
    return animating || std::any_of(m_scrolling.begin(), m_scrolling.end(), [this](ObjectId id) {
               const SceneObject& object = *m_objects.at(id);
               return object.activeInHierarchy() && object.scrollView()->gliding();
           });
}

void Scene::stepAnimators(float dt) {
    // A copy, since the end calls may create or destroy animated objects and so change m_animated.
    const std::vector<ObjectId> animated(m_animated.begin(), m_animated.end());
    for (const ObjectId id : animated) {
        SceneObject* object = find(id);
        if (object == nullptr) {
            continue;
        }
        const auto ended = object->animator()->step(dt, object->activeInHierarchy());
        for (const std::size_t index : ended) {
            // Copied, so that the loop over its calls does not depend on the animator's own list
            // staying unchanged.
            const AnimationClip clip = object->animator()->clips()[index];
            // Each ending clip is an event of its own. A call that throws ends that event, so the
            // clip's later calls and its hiding are skipped, but the next clip still has its turn.
            runEvent([&] {
                for (const Binding& call : clip.onEnd) {
                    call.invoke(Argument{});
                }
                if (clip.hideAtEnd) {
                    object->setActive(false);
                }
            });
            // The end of the event may have removed the object, and the pointer would then dangle
            // for the next clip.
            if (find(id) == nullptr) {
                break;
            }
        }
    }
}

void Scene::stepScrollViews(float dt) {
    // Walks the set itself, so a step must not add or remove scroll views.
    for (const ObjectId id : m_scrolling) {
        const SceneObject& object = *m_objects.at(id);
        if (object.activeInHierarchy()) {
            object.scrollView()->step(dt);
        }
    }
}

void Scene::setViewportSize(Size size) {
    m_viewport = size;
    m_root->setLayoutRect(Rect{0, 0, size.width, size.height});
    markLayoutDirty(*m_root);
}

void Scene::layoutNow(SceneObject& object) {
    m_layout.layout(object);
}

// Turns the dirty ids into subtrees to lay out. Say a row changes in a list that fits its content,
// inside a panel without a layout group: the climb goes from the row to the list and stops there,
// as the panel's size does not depend on its children.
void Scene::layoutChanged() {
    if (m_layoutDirty.empty()) {
        return;
    }
    // Marks set during the layout go into the emptied set and wait for the next call.
    const auto dirty = std::exchange(m_layoutDirty, {});
    std::vector<SceneObject*> units;
    for (const ObjectId id : dirty) {
        SceneObject* unit = find(id);
        if (unit == nullptr) {
            continue;
        }
        if (!unit->activeInHierarchy() && unit->parent() != nullptr) {
            unit = unit->parent(); // a hidden child still frees its place in a group
        }
        while (unit->parent() != nullptr && sizeFollowsChildren(*unit->parent())) {
            unit = unit->parent();
        }
        if (unit->activeInHierarchy()) {
            units.push_back(unit);
        }
    }
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    for (SceneObject* unit : units) {
        // Laying out a unit covers its subtree, so a unit inside another one is left to that one.
        const bool covered = std::any_of(units.begin(), units.end(), [unit](SceneObject* other) {
            return other != unit && unit->isInside(*other);
        });
        if (!covered) {
            m_layout.layout(*unit);
        }
    }
}

// The count moves even when the text repeats or is empty, so a front end can tell one call from
// the next.
void Scene::announce(std::string text) {
    m_announcement = std::move(text);
    ++m_announcements;
    ++m_revision;
}

void Scene::setFocus(SceneObject* object) {
    SceneObject* previous = m_focused.get();
    // A hidden control cannot be seen or reached by the keyboard, so it never takes the focus,
    // such as a list that its screen fills while the screen is still hidden.
    if (previous == object || (object != nullptr && !object->activeInHierarchy())) {
        return;
    }
    // The focus moves before endEdit(), so code reached from that call already sees the new one.
    m_focused = object ? Ref(*object) : Ref();
    if (previous != nullptr) {
        previous->touch();
        if (InputField* field = previous->input()) {
            field->endEdit();
        }
    }
    if (object != nullptr) {
        object->touch();
    }
}

} // namespace ui
