#include "ui/scene.h"

#include "ui/component_type.h"
#include "ui/stop.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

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
    const SceneObject* parent = object.parent();
    const LayoutGroup* group = parent ? parent->layoutGroup() : nullptr;
    return group != nullptr &&
           (group->childWidth() == ChildSizing::Fit || group->childHeight() == ChildSizing::Fit);
}

} // namespace

Scene::Scene(Environment& environment)
    : environment_(environment), layout_(environment.textMetrics) {
    root_ = makeObject("root");
    templates_ = makeObject("templates");
    templates_->active_ = false;
    root_->layoutRect_ = Rect{0, 0, viewport_.width, viewport_.height};
}

Scene::~Scene() {
    // References read as empty while the tree and the waiting routines are torn down.
    objects_.clear();
    tagged_.clear();
}

std::unique_ptr<SceneObject> Scene::makeObject(std::string name) {
    const auto id = ObjectId{nextId_++};
    auto object = std::make_unique<SceneObject>(SceneObject::Key{}, *this, id, std::move(name));
    objects_.emplace(id, object.get());
    return object;
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object, SceneObject& parent,
                          Placement placement) {
    object->parent_ = &parent;
    SceneObject& adopted = *object;
    auto& siblings = parent.children_;
    siblings.insert(placement == Placement::First ? siblings.begin() : siblings.end(),
                    std::move(object));
    adopted.touchLayout();
    parent.touchLayout();
    structureChanged();
    return adopted;
}

SceneObject& Scene::createObject(std::string name, SceneObject& parent, Placement placement) {
    return adopt(makeObject(std::move(name)), parent, placement);
}

SceneObject* Scene::find(ObjectId id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    const auto ids = tagged_.find(tag);
    if (ids == tagged_.end()) {
        return nullptr;
    }
    for (const ObjectId id : ids->second) {
        SceneObject* object = objects_.at(id);
        if (object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    const auto ids = tagged_.find(tag);
    if (ids == tagged_.end()) {
        return found;
    }
    for (const ObjectId id : ids->second) {
        SceneObject* object = objects_.at(id);
        if (object->activeInHierarchy()) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<SceneObject*> Scene::focusScopes() const {
    std::vector<SceneObject*> scopes;
    for (const ObjectId id : focusScopes_) {
        scopes.push_back(objects_.at(id));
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
    file(animated_, object.animator() != nullptr);
    file(scrolling_, object.scrollView() != nullptr);
    file(focusScopes_, object.focusScope());
}

void Scene::retag(const SceneObject& object, const std::string& from, const std::string& to) {
    if (!from.empty()) {
        const auto ids = tagged_.find(from);
        ids->second.erase(object.id());
        if (ids->second.empty()) {
            tagged_.erase(ids);
        }
    }
    if (!to.empty()) {
        tagged_[to].insert(object.id());
    }
}

std::unique_ptr<SceneObject>
Scene::cloneTree(const SceneObject& original, CloneMap& map,
                 std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs) {
    auto copy = makeObject(original.name_);
    map.add(original.id_, copy->id_);
    pairs.emplace_back(&original, copy.get());
    copy->tag_ = original.tag_;
    retag(*copy, {}, copy->tag_);
    copy->active_ = original.active_;
    copy->rect_ = original.rect_;
    copy->layoutRect_ = original.layoutRect_;
    copy->overlay_ = original.overlay_;
    std::apply(
        [&](const auto&... from) {
            std::apply([&](auto&... to) { (copyElement(from, to), ...); }, copy->elements_);
        },
        original.elements_);
    std::apply([&](auto&... slots) { ((slots ? copy->attach(*slots) : void()), ...); },
               copy->elements_);
    copy->setFocusScope(original.focusScope_);
    for (const auto& component : original.components_) {
        copy->addComponent(component->componentType());
    }
    for (const auto& child : original.children_) {
        auto childCopy = cloneTree(*child, map, pairs);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject& container,
                                Placement placement) {
    CloneMap map;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    auto clone = cloneTree(original, map, pairs);
    for (const auto& [from, to] : pairs) {
        remapElements(*to, map);
        for (std::size_t i = 0; i < from->components_.size(); ++i) {
            const Component& source = *from->components_[i];
            Component& target = *to->components_[i];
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

void Scene::destroy(SceneObject& object) {
    if (object.beingDestroyed_ || &object == root_.get() || &object == templates_.get()) {
        return;
    }
    object.beingDestroyed_ = true;
    object.touch();
    pendingDestroy_.push_back(object.id());
    if (!inEvent()) {
        flushDestroyed();
    }
}

void Scene::flushDestroyed() {
    while (!pendingDestroy_.empty()) {
        const auto ids = std::exchange(pendingDestroy_, {});
        for (const ObjectId id : ids) {
            if (SceneObject* object = find(id)) {
                remove(*object);
            }
        }
    }
}

void Scene::remove(SceneObject& object) {
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children_) {
            subtree.push_back(child.get());
        }
    }
    for (SceneObject* o : subtree) {
        for (const auto& component : o->components_) {
            routines_.stopOwnedBy(*component);
            std::erase(unstarted_, component.get());
        }
        retag(*o, o->tag_, {});
        objects_.erase(o->id_);
        layoutDirty_.erase(o->id_);
        animated_.erase(o->id_);
        scrolling_.erase(o->id_);
        focusScopes_.erase(o->id_);
    }
    SceneObject& parent = *object.parent_;
    auto& siblings = parent.children_;
    const auto slot = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& c) { return c.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*slot);
    siblings.erase(slot);
    parent.touchLayout();
    structureChanged();
}

void Scene::runEvent(const std::function<void()>& action) {
    if (inEvent()) {
        action();
        return;
    }
    ++eventDepth_;
    try {
        action();
    } catch (const Stop&) {
        // An operation met a missing object or entry and ended there, as designed.
    } catch (const std::exception& failure) {
        std::cerr << "vitanor: an event handler failed: " << failure.what() << '\n';
    } catch (...) {
        std::cerr << "vitanor: an event handler failed\n";
    }
    --eventDepth_;
    noticeFlagChanges();
    flushDestroyed();
}

void Scene::flagsChanged(const SceneObject& object) {
    if (inEvent()) {
        flagsChanged_.push_back(object.id());
    }
}

void Scene::noticeFlagChanges() {
    std::vector<ObjectId> changed;
    changed.swap(flagsChanged_);
    for (const ObjectId id : changed) {
        if (SceneObject* object = find(id); object != nullptr && object->animator() != nullptr) {
            object->animator()->noticeFlags();
        }
    }
}

void Scene::setStartOrder(std::vector<std::string> typeNames) {
    startOrder_ = std::move(typeNames);
}

std::size_t Scene::startRank(const Component& component) const {
    const auto found =
        std::find(startOrder_.begin(), startOrder_.end(), component.componentType().name());
    return static_cast<std::size_t>(found - startOrder_.begin());
}

void Scene::componentAttached(Component& component) {
    unstarted_.push_back(&component);
}

void Scene::startShownComponents() {
    for (;;) {
        std::vector<Component*> due;
        for (Component* c : unstarted_) {
            if (!c->object().isBeingDestroyed() && c->object().activeInHierarchy()) {
                due.push_back(c);
            }
        }
        if (due.empty()) {
            return;
        }
        std::stable_sort(due.begin(), due.end(), [this](const Component* a, const Component* b) {
            const auto rankA = startRank(*a);
            const auto rankB = startRank(*b);
            return rankA != rankB ? rankA < rankB : a->object().id() < b->object().id();
        });
        std::vector<std::pair<Ref, Component*>> queue;
        for (Component* c : due) {
            std::erase(unstarted_, c);
            c->started_ = true;
            queue.emplace_back(Ref(c->object()), c);
        }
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
    routines_.start(owner, std::move(routine), now_);
}

bool Scene::startRoutine(Component& owner, std::string_view name) {
    const NamedRoutine* routine = owner.componentType().findRoutine(name);
    if (routine == nullptr) {
        return false;
    }
    startRoutine(owner, routine->make(owner));
    return true;
}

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
    ++frames_;
    now_ += dt;
    startShownComponents();
    routines_.resumeDue(now_, [this](const std::function<void()>& step) { runEvent(step); });
    stepAnimators(static_cast<float>(dt));
    stepScrollViews(static_cast<float>(dt));
    layoutChanged();
}

bool Scene::moving() const {
    if (routines_.waitingCount() > 0) {
        return true;
    }
    return std::any_of(objects_.begin(), objects_.end(), [](const auto& entry) {
        const SceneObject& object = *entry.second;
        const Animator* animator = object.animator();
        const ScrollView* view = object.scrollView();
        if (animator == nullptr && view == nullptr) {
            return false;
        }
        const bool shown = object.activeInHierarchy();
        return (animator != nullptr && animator->busy(shown)) ||
               (view != nullptr && shown && view->gliding());
    });
}

void Scene::stepAnimators(float dt) {
    const std::vector<ObjectId> animated(animated_.begin(), animated_.end());
    for (const ObjectId id : animated) {
        SceneObject* object = find(id);
        if (object == nullptr) {
            continue;
        }
        const auto ended = object->animator()->step(dt, object->activeInHierarchy());
        for (const std::size_t index : ended) {
            const AnimationClip clip = object->animator()->clips()[index];
            runEvent([&] {
                for (const Binding& call : clip.onEnd) {
                    call.invoke(Argument{});
                }
                if (clip.hideAtEnd) {
                    object->setActive(false);
                }
            });
            if (find(id) == nullptr) {
                break;
            }
        }
    }
}

void Scene::stepScrollViews(float dt) {
    for (const ObjectId id : scrolling_) {
        const SceneObject& object = *objects_.at(id);
        if (object.activeInHierarchy()) {
            object.scrollView()->step(dt);
        }
    }
}

void Scene::setViewportSize(Size size) {
    viewport_ = size;
    root_->setLayoutRect(Rect{0, 0, size.width, size.height});
    markLayoutDirty(*root_);
}

void Scene::layoutNow(SceneObject& object) {
    layout_.layout(object);
}

void Scene::layoutChanged() {
    if (layoutDirty_.empty()) {
        return;
    }
    const auto dirty = std::exchange(layoutDirty_, {});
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
        const bool covered = std::any_of(units.begin(), units.end(), [unit](SceneObject* other) {
            return other != unit && unit->isInside(*other);
        });
        if (!covered) {
            layout_.layout(*unit);
        }
    }
}

void Scene::setFocus(SceneObject* object) {
    SceneObject* previous = focused_.get();
    // A hidden control cannot be seen or reached by the keyboard, so it never takes the focus,
    // such as a list that its screen fills while the screen is still hidden.
    if (previous == object || (object != nullptr && !object->activeInHierarchy())) {
        return;
    }
    focused_ = object ? Ref(*object) : Ref();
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
