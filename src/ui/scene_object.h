#pragma once

#include "ui/animator.h"
#include "ui/button.h"
#include "ui/class_key.h"
#include "ui/component.h"
#include "ui/dropdown.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/layout_group.h"
#include "ui/rect_transform.h"
#include "ui/ref.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/text_label.h"
#include "ui/toggle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ui {

class ComponentType;
class Scene;

// One node of the scene tree: a name, an own active flag, an optional tag, a rectangle, ordered
// children, at most one element of each kind, and components. Objects are made, cloned and
// destroyed through their Scene, which owns them; hold a Ref rather than a pointer across events.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // The scene that owns this object.
    Scene& scene() const { return *m_scene; }
    // The creation id, unique in the scene and increasing in creation order.
    ObjectId id() const { return m_id; }
    // A weak reference to this object.
    Ref ref() const { return Ref(*this); }

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    // The tag, empty when the object has none.
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    // Whether the object holds the keyboard while it is shown (see keyboard_focus.h).
    bool focusScope() const { return m_focusScope; }
    void setFocusScope(bool scope);

    // The own active flag.
    bool activeSelf() const { return m_active; }
    // Shows or hides the object (and so everything under it); takes effect at once.
    void setActive(bool active);
    // True when this object's flag and every ancestor's are on: the object is shown.
    bool activeInHierarchy() const;
    // True once destroy() was asked for; the object goes at the end of the current event.
    bool isBeingDestroyed() const { return m_beingDestroyed; }

    // The parent, nullptr for a scene's roots.
    SceneObject* parent() const { return m_parent; }
    // The number of direct children, hidden ones and ones being destroyed included.
    std::size_t childCount() const { return m_children.size(); }
    // Direct child `index` (hidden ones counted), or nullptr when there is none.
    SceneObject* child(std::size_t index) const;
    // The direct children in order.
    std::vector<SceneObject*> children() const;
    // The position among the parent's children.
    std::size_t siblingIndex() const;
    // Moves this object to position `index` (clamped) among its parent's children.
    void setSiblingIndex(std::size_t index);
    // True when `ancestor` is this object or above it.
    bool isInside(const SceneObject& ancestor) const;
    // The first object named `name` under this one, depth-first, hidden ones included.
    SceneObject* findDescendant(std::string_view name) const;

    // The layout inputs.
    const RectTransform& rectTransform() const { return m_rect; }
    void setSize(Size size);
    void setLocalPosition(Vec3 position);
    void setAnchoring(Anchoring anchoring);
    // The rectangle the last layout gave this object, in its parent's space.
    Rect layoutRect() const {
        Rect rect = m_layoutRect;
        if (m_parent != nullptr) {
            rect.y += static_cast<float>(m_parent->m_childrenMovedDown - m_movedDownBefore);
        }
        return rect;
    }
    // How far `moveChildrenDown` moved all children so far, summed.
    double childrenMovedDown() const { return m_childrenMovedDown; }
    // The layout rectangle without the parent's moves of all its children: where the object lies
    // in a frame that the parent's `childrenMovedDown` carries down (y may be far above 0).
    double blockY() const { return static_cast<double>(m_layoutRect.y) - m_movedDownBefore; }
    // Stores the rectangle computed by the layout engine.
    void setLayoutRect(Rect rect);
    // Moves the layout rectangles of all children by `dy` down, at once however many there are;
    // each child's revision moves with it.
    void moveChildrenDown(float dy);
    // What animators lay over the look.
    const AnimationOverlay& overlay() const { return m_overlay; }
    void setOverlay(AnimationOverlay overlay);

    // The element of kind E (Image, TextLabel, RichTextLabel, Button, Toggle, Dropdown,
    // InputField, Slider, ScrollView, LayoutGroup or Animator), or nullptr.
    template <class E>
    E* element() const {
        return std::get<std::unique_ptr<E>>(m_elements).get();
    }
    // Adds the element of kind E, or gives the one already there.
    template <class E>
    E& addElement() {
        auto& slot = std::get<std::unique_ptr<E>>(m_elements);
        if (!slot) {
            slot = std::make_unique<E>();
            attach(*slot);
        }
        return *slot;
    }
    Image* image() const { return element<Image>(); }
    TextLabel* text() const { return element<TextLabel>(); }
    RichTextLabel* richText() const { return element<RichTextLabel>(); }
    Button* button() const { return element<Button>(); }
    Toggle* toggle() const { return element<Toggle>(); }
    Dropdown* dropdown() const { return element<Dropdown>(); }
    InputField* input() const { return element<InputField>(); }
    Slider* slider() const { return element<Slider>(); }
    ScrollView* scrollView() const { return element<ScrollView>(); }
    // The control the object carries (button, toggle, dropdown, input field or slider), or nullptr.
    Selectable* selectable() const;
    LayoutGroup* layoutGroup() const { return element<LayoutGroup>(); }
    Animator* animator() const { return element<Animator>(); }

    // Attaches a new component of `type`; it starts when the object is first shown.
    Component& addComponent(const ComponentType& type);
    // Attaches a new component of class T (with a static T::type()).
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(T::type()));
    }
    // The first component of class T, or nullptr: one whose type makes T itself, not a class
    // derived from T (found by class key, with no run-time type information).
    template <class T>
    T* component() const {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>);
        for (const auto& c : m_components) {
            if (c->classKey() == ui::classKey<T>()) {
                return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
    // The first component made from `type`, or nullptr.
    Component* componentOfType(const ComponentType& type) const;
    // The components, in the order attached.
    std::vector<Component*> components() const;

    // The first element or component of kind T on a shown object of this subtree, depth-first,
    // this object first; nullptr when there is none.
    template <class T>
    T* findInChildren() const {
        T* found = nullptr;
        visitShown([&](const SceneObject& o) {
            found = o.find<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every element or component of kind T on the shown objects of this subtree, depth-first,
    // this object first.
    template <class T>
    std::vector<T*> findAllInChildren() const {
        std::vector<T*> found;
        visitShown([&](const SceneObject& o) {
            if (T* match = o.find<T>()) {
                found.push_back(match);
            }
            return true;
        });
        return found;
    }

    // Moves with every change of this object or of one of its elements.
    std::uint64_t revision() const {
        return m_revision + (m_parent != nullptr ? m_parent->m_childMoves - m_childMovesBefore : 0);
    }
    // Moves with every change of this object or of one of its elements, not with the parent's
    // moves of all its children.
    std::uint64_t ownRevision() const { return m_revision; }
    // The scene's revision at the last change of this object or of one under it (their
    // revisions or the children they hold).
    std::uint64_t subtreeRevision() const { return m_subtreeRevision; }
    // Records a change that alters what is drawn.
    void touch();
    // Records a change that may also alter sizes and positions.
    void touchLayout();
    // Records that `child` was just placed first among this object's children.
    void touchAddedFirst(SceneObject& child);
    // Whether this object or one under it changed what its layout depends on since the layout
    // last arranged its children; an object that has not, and whose size stays, keeps the
    // arrangement of everything under it.
    bool needsArrange() const { return m_layoutStale || m_staleBelow; }
    // The number of children placed first among the others since the layout last arranged
    // them, when that is all that changed of this object and its children: the newest row on
    // top of a list. Zero when nothing or anything else changed.
    std::size_t onlyAddedFirst() const {
        return m_layoutStale || m_otherChildChanged ? 0 : m_addedFirst;
    }
    // What the layout last found along the main axis of this object's column, so that rows
    // added on top move the others by one offset: the inner width the children were measured
    // at, the extent they took and how many were shown.
    struct ArrangedColumn {
        float innerWidth = 0;
        float used = 0;
        std::size_t shown = 0;
    };
    const std::optional<ArrangedColumn>& arrangedColumn() const { return m_arrangedColumn; }
    // The layout placed the children of this object's layout group, all of them or, when
    // `onlyAddedFirst`, those added first; `column` is what a column's arrangement found.
    void childrenPlaced(std::optional<ArrangedColumn> column, bool onlyAddedFirst);
    // The layout arranged the object's children.
    void arranged() { m_layoutStale = m_staleBelow = false; }

private:
    friend class Scene;
    struct Key {};

public:
    // Made by the Scene only.
    SceneObject(Key, Scene& scene, ObjectId id, std::string name);

private:
    using Elements =
        std::tuple<std::unique_ptr<Image>, std::unique_ptr<TextLabel>,
                   std::unique_ptr<RichTextLabel>, std::unique_ptr<Button>, std::unique_ptr<Toggle>,
                   std::unique_ptr<Dropdown>, std::unique_ptr<InputField>, std::unique_ptr<Slider>,
                   std::unique_ptr<ScrollView>, std::unique_ptr<LayoutGroup>,
                   std::unique_ptr<Animator>>;

    void attach(Element& element);
    void markAncestorsStale();
    // Stamps this object and its ancestors with the scene's revision.
    void markSubtreeChanged();
    // Takes the parent's moves since the rectangle was stored into the rectangle and revision.
    void settleMoves();
    template <class T>
    T* find() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return component<T>();
        } else {
            return element<T>();
        }
    }
    // Calls `visit` on this object and its shown descendants, depth-first, while it returns true.
    template <class F>
    bool visitShown(F&& visit) const {
        return activeInHierarchy() && visitShownFrom(visit);
    }
    template <class F>
    bool visitShownFrom(F& visit) const {
        if (!visit(*this)) {
            return false;
        }
        for (const auto& c : m_children) {
            if (c->m_active && !c->visitShownFrom(visit)) {
                return false;
            }
        }
        return true;
    }

    Scene* m_scene;
    ObjectId m_id;
    std::string m_name;
    std::string m_tag;
    bool m_focusScope = false;
    bool m_active = true;
    bool m_beingDestroyed = false;
    bool m_layoutStale = true;
    bool m_staleBelow = false;
    // Added first to its parent since the parent's last arrangement.
    bool m_addedFirstFresh = false;
    bool m_otherChildChanged = false;
    std::size_t m_addedFirst = 0;
    std::optional<ArrangedColumn> m_arrangedColumn;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    RectTransform m_rect;
    // The rectangle as last stored; the parent's moves of all its children since then come on top.
    Rect m_layoutRect;
    double m_childrenMovedDown = 0;
    std::uint64_t m_childMoves = 0;
    // The parent's moves when the rectangle was stored.
    double m_movedDownBefore = 0;
    std::uint64_t m_childMovesBefore = 0;
    AnimationOverlay m_overlay;
    Elements m_elements;
    std::vector<std::unique_ptr<Component>> m_components;
    std::uint64_t m_revision = 1;
    std::uint64_t m_subtreeRevision = 0;
};

} // namespace ui
