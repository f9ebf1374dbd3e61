#pragma once

#include "ui/class_key.h"
#include "ui/environment.h"
#include "ui/geometry.h"
#include "ui/layout.h"
#include "ui/palette.h"
#include "ui/ref.h"
#include "ui/routine_scheduler.h"
#include "ui/scene_object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class Component;

// Where a clone goes among its container's children.
enum class Placement { Last, First };

// One scene: the shown tree and the templates (kept apart from it, never shown), the clock, the
// routines, the pending destructions and the components waiting to start. Single-threaded: every
// input, routine step and animation end runs as one event, after which the objects destroyed
// during it are removed.
class Scene {
public:
    // Frames per second of advance().
    static constexpr int framesPerSecond = 60;

    explicit Scene(Environment& environment);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // What components may use of the platform.
    Environment& environment() const { return m_environment; }

    // The named colours and numbers of the scene's look, set when it loads.
    Palette& palette() { return m_palette; }
    const Palette& palette() const { return m_palette; }

    // The root of the shown tree; it fills the viewport.
    SceneObject& root() const { return *m_root; }
    // The holder of the templates: never shown, so nothing in it is found or started.
    SceneObject& templates() const { return *m_templates; }
    // A new, empty object named `name` under `parent`.
    SceneObject& createObject(std::string name, SceneObject& parent,
                              Placement placement = Placement::Last);
    // The live object with `id`, or nullptr.
    SceneObject* find(ObjectId id) const;

    // The first shown object tagged `tag`, in creation order, or nullptr.
    SceneObject* findWithTag(std::string_view tag) const;
    // Every shown object tagged `tag`, in creation order.
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;

    // Clones `original` with its subtree as the last or first child of `container`: elements,
    // components (declared fields copied) and scene bindings, with every reference into
    // `original` pointing into the clone. The clone's objects get new ids in depth-first order.
    SceneObject& instantiate(const SceneObject& original, SceneObject& container,
                             Placement placement = Placement::Last);
    // Destroys `object` and its subtree at the end of the current event (at once outside
    // events); until then it is still found and counted. Asking twice is harmless.
    void destroy(SceneObject& object);

    // Runs `action` as one event (or as part of the current one, when called inside one): a
    // failure it throws ends it and is reported on stderr (a ui::Stop quietly); destructions run
    // when it ends.
    void runEvent(const std::function<void()>& action);
    // True while an event runs.
    bool inEvent() const { return m_eventDepth > 0; }
    // An animator of `object` set a flag: it notices the change when the event ends.
    void flagsChanged(const SceneObject& object);

    // The order in which component types start within a frame (by type name); unnamed types
    // start after the named ones. Within a type, objects start in creation order.
    void setStartOrder(std::vector<std::string> typeNames);
    // Starts now the components whose objects are shown and that have not started (scene load).
    void startShownComponents();

    // Runs `routine`, owned by `owner`, until its first wait.
    void startRoutine(const Component& owner, Routine routine);
    // Starts `owner`'s routine listed under `name`; false when its type lists none.
    bool startRoutine(Component& owner, std::string_view name);
    // The number of routines waiting.
    std::size_t waitingRoutines() const { return m_routines.waitingCount(); }

    // Advances the clock by `seconds` in frames of at most 1/60 s (one frame for 0): each frame
    // starts newly shown components, resumes due routines, steps animators (running the end
    // calls of clips that finish), steps scroll views, then lays out what changed.
    void advance(double seconds);
    // True while the scene has work for its next frames without any input: a shown animator
    // is busy, a shown scroll view glides or a routine waits. A front end keeps its frames
    // coming while so, whether or not the last frame changed anything.
    bool moving() const;
    // The scene clock, in seconds since the scene was made.
    double now() const { return m_now; }
    // The number of frames run.
    std::uint64_t frameCount() const { return m_frames; }

    // The size of the root (the window or screen), in layout units.
    Size viewportSize() const { return m_viewport; }
    void setViewportSize(Size size);
    // Lays out `object` and its subtree now.
    void layoutNow(SceneObject& object);
    // Lays out at once everything that changed since the last layout.
    void layoutChanged();
    // The layout engine (preferred sizes, for the front end).
    const LayoutEngine& layoutEngine() const { return m_layout; }

    // The scene's one T, made by `make` at the first call: data that several components read,
    // such as a reference file, is then read once per scene. It lives as long as the scene.
    template <class T, class Make>
    T& shared(Make&& make) {
        std::shared_ptr<void>& slot = m_shared[ui::classKey<T>()];
        if (slot == nullptr) {
            slot = std::make_shared<T>(std::forward<Make>(make)());
        }
        return *static_cast<T*>(slot.get());
    }

    // The object with the input focus, or nullptr.
    SceneObject* focused() const { return m_focused.get(); }
    // Gives `object` the focus (nullptr clears it); an input field that loses it finishes its
    // editing. A hidden object does not take it: the focus stays where it was.
    void setFocus(SceneObject* object);
    // The live objects marked as focus scopes, shown or hidden, in creation order.
    std::vector<SceneObject*> focusScopes() const;

    // Asks assistive technology to read `text` out without moving the focus, as a status line
    // that a screen reader would otherwise not notice appearing; an empty text withdraws the
    // last one, once what it said is no longer shown.
    void announce(std::string text);
    // The last announcement, and how many were made: a front end passes each new one on once.
    const std::string& announcement() const { return m_announcement; }
    std::uint64_t announcementCount() const { return m_announcements; }

    // Moves with every change of the tree: creation, destruction, reordering, showing, hiding.
    std::uint64_t structureRevision() const { return m_structureRevision; }
    // Moves with every removal of destroyed objects from the tree.
    std::uint64_t removals() const { return m_removals; }
    // Moves with every change anywhere in the scene (any object's revision or the structure).
    std::uint64_t revision() const { return m_revision; }

private:
    friend class SceneObject;

    // Called by objects when they change.
    void objectChanged() { ++m_revision; }
    void structureChanged() {
        ++m_structureRevision;
        ++m_revision;
    }
    void markLayoutDirty(const SceneObject& object) { m_layoutDirty.insert(object.id()); }
    // The object got an element or its focus-scope mark changed: files it among the objects a
    // frame steps or a key asks about.
    void marksChanged(const SceneObject& object);
    void retag(const SceneObject& object, const std::string& from, const std::string& to);
    void componentAttached(Component& component);

    SceneObject& adopt(std::unique_ptr<SceneObject> object, SceneObject& parent,
                       Placement placement);
    std::unique_ptr<SceneObject> makeObject(std::string name);
    std::unique_ptr<SceneObject>
    cloneTree(const SceneObject& original, CloneMap& map,
              std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs);
    void flushDestroyed();
    void noticeFlagChanges();
    void remove(SceneObject& object);
    void frame(double dt);
    void startDue();
    void stepAnimators(float dt);
    void stepScrollViews(float dt);
    std::size_t startRank(const Component& component) const;

    Environment& m_environment;
    Palette m_palette;
    LayoutEngine m_layout;
    // Declared before the objects, so that it outlives their components.
    std::map<ClassKey, std::shared_ptr<void>> m_shared;
    std::map<ObjectId, SceneObject*> m_objects;
    // The ids of the live objects that carry each tag, in creation order, so that lookups by tag
    // visit only tagged objects.
    std::map<std::string, std::set<ObjectId>, std::less<>> m_tagged;
    std::uint64_t m_nextId = 1;
    std::unique_ptr<SceneObject> m_root;
    std::unique_ptr<SceneObject> m_templates;
    std::vector<Component*> m_unstarted;
    std::vector<std::string> m_startOrder;
    std::vector<ObjectId> m_pendingDestroy;
    std::vector<ObjectId> m_flagsChanged; // objects whose animators set a flag in this event
    std::set<ObjectId> m_layoutDirty;
    // The live objects that carry an animator, a scroll view or the focus-scope mark, by id, so
    // that a frame or a key visits only them rather than the whole tree.
    std::set<ObjectId> m_animated;
    std::set<ObjectId> m_scrolling;
    std::set<ObjectId> m_focusScopes;
    RoutineScheduler m_routines;
    Ref m_focused;
    Size m_viewport{1080, 1920};
    int m_eventDepth = 0;
    double m_now = 0;
    std::uint64_t m_frames = 0;
    std::uint64_t m_structureRevision = 1;
    std::uint64_t m_removals = 0;
    std::uint64_t m_revision = 1;
    std::string m_announcement;
    std::uint64_t m_announcements = 0;
};

} // namespace ui
