#pragma once

#include "frontend/access_actions.h"
#include "ui/color.h"
#include "ui/ref.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace ui {
class Image;
class Label;
class Palette;
class Scene;
class SceneObject;
class ScrollView;
} // namespace ui

namespace frontend {

class PictureItem;
class PlainRect;
class TextView;

class PictureProvider;
class Visuals;
enum class Look;

// Keeps one Qt Quick item per shown scene object, placed at the rectangle the layout gave it, and
// draws its elements: rectangles, pictures and texts with items of its own, toggle, slider,
// dropdown, input caret and focus ring with the QML looks. Objects whose revision did not move
// since the last sync cost a comparison; hidden subtrees keep their items, invisible, until they
// are shown again or destroyed.
class SceneMirror {
public:
    // Items are made under `layer`, with the QML looks of `visuals` and the pictures of
    // `pictures`.
    SceneMirror(Visuals& visuals, PictureProvider& pictures, QQuickItem& layer);
    ~SceneMirror();
    SceneMirror(const SceneMirror&) = delete;
    SceneMirror& operator=(const SceneMirror&) = delete;

    // Brings the items up to date with `scene`.
    void sync(const ui::Scene& scene);
    // Removes every item (the scene is about to be replaced).
    void clear();

    // The item of the object with `id`, or nullptr when it has none (yet).
    QQuickItem* itemOf(ui::ObjectId id) const;
    // The topmost shown object under `point` (in the layer's coordinates) that draws something
    // or carries a control, the way a finger would touch it; nullptr over empty space.
    ui::SceneObject* objectAt(const ui::Scene& scene, QPointF point) const;

    // The control drawn pressed (ObjectId::None for none).
    void setPressed(ui::ObjectId id);
    // The dropdown drawn open (ObjectId::None for none).
    void setOpenDropdown(ui::ObjectId id);
    // Whether the control with the focus shows the focus ring (after keyboard use).
    void setFocusRingShown(bool shown);
    // Whether the controls carry descriptions for assistive technology (made only while it
    // listens, as most runs have none); a change applies to every object at the next sync.
    void setDescribeControls(bool describe);
    // Who carries out the actions that assistive technology asks of a control.
    void setAccessActions(AccessActions::Handler handler) {
        m_actions.setHandler(std::move(handler));
    }

private:
    struct Entry;
    // How an object's image is drawn.
    enum class Background { None, Colour, Sliced, Tiled, Stretched };
    // What a stretched picture item was last given, so that a frame that changes nothing of it
    // does not fetch it again.
    struct ShownPicture {
        std::string name;
        ui::Color tint;
        QSize pixels;
        bool operator==(const ShownPicture&) const = default;
    };

    Entry& entryFor(const ui::SceneObject& object, QQuickItem& parent);
    Entry* entryOf(ui::ObjectId id) const;
    // `covered`: the object lies under what holds an open focus scope (a side menu) and its
    // backdrop, out of reach of assistive technology meanwhile.
    // Where an object's item hangs: under its parent's own item, or under the parent's block,
    // which carries the parent's moves of all its children; then only the part of the block
    // from `nearTop` to `nearBottom` (in its coordinates) is drawn.
    struct Hanging {
        bool inBlock = false;
        double nearTop = -std::numeric_limits<double>::infinity();
        double nearBottom = std::numeric_limits<double>::infinity();
    };

    Entry& syncObject(const ui::SceneObject& object, QQuickItem& parent, const Hanging& hanging,
                      bool covered);
    void applyLook(const ui::SceneObject& object, Entry& entry, bool inBlock, bool covered);
    void applyImage(const ui::SceneObject& object, Entry& entry);
    void applyShadow(const ui::Image* image, Entry& entry);
    void applyScrollIndicator(const ui::ScrollView& view, Entry& entry);
    void applyStretchedPicture(const ui::Image& image, Entry& entry, PictureItem& item);
    QQuickItem* makeBackground(Background kind, QQuickItem& parent);
    void applyLabel(const ui::Label* label, bool rich, Entry& entry);
    void applyControls(const ui::SceneObject& object, Entry& entry);
    // What assistive technology learns of the object: a control, or a text that no control shows.
    void applyAccess(const ui::SceneObject& object, Entry& entry, bool covered);
    // What holds the open focus scope with its backdrop (ObjectId::None when none is open).
    static ui::ObjectId coverOf(const ui::Scene& scene);
    // A control named by a label below it is renamed when that label changes, which leaves the
    // control's own revision alone.
    void renameControlAbove(const ui::SceneObject& object);
    // Drops the accessible items of `object`'s subtree, which is being hidden; they are made
    // again when it is shown.
    void forgetAccess(const ui::SceneObject& object);
    // Lets the texts of `object`'s subtree keep their painted pictures or let them go.
    void keepPictures(const ui::SceneObject& object, bool kept);
    // Tells assistive technology which control has the focus, when it moved.
    void applyAccessFocus(const ui::SceneObject* focused);
    void applyInteraction(const ui::Scene& scene);
    // Draws the dropdown `dropdown` open or closed, when it has an item.
    void showOpen(ui::ObjectId dropdown, bool open);
    // Passes the scene's new announcement to assistive technology, as the text of an item of
    // its own that draws nothing.
    void applyAnnouncement(const ui::Scene& scene);
    void applyCaret(const ui::Scene& scene, const ui::SceneObject* focused);
    void removeGone(const ui::Scene& scene);
    // The one item of `look` drawn over `on` (made or moved there), or none when `on` is null.
    QQuickItem* overlay(QPointer<QQuickItem>& slot, Look look, QQuickItem* on,
                        const ui::Palette& palette);
    ui::SceneObject* hit(const ui::SceneObject& object, QPointF point) const;

    Visuals& m_visuals;
    PictureProvider& m_pictures;
    QPointer<QQuickItem> m_layer;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> m_entries; // by object id
    std::uint64_t m_removals = 0;
    std::uint64_t m_sceneRevision = 0;
    bool m_lookChanged = true;
    // Every row of every block is looked at in the next sync, changed or not.
    bool m_revisitAll = true;
    ui::ObjectId m_pressed = ui::ObjectId::None;
    ui::ObjectId m_openDropdown = ui::ObjectId::None;
    ui::ObjectId m_openShown = ui::ObjectId::None; // the dropdown drawn open now
    bool m_focusRingShown = false;
    bool m_describeControls = false;
    ui::ObjectId m_cover = ui::ObjectId::None;
    AccessActions m_actions;
    QPointer<QQuickItem> m_accessFocused;
    QPointer<QQuickItem> m_focusRing;
    QPointer<PlainRect> m_pressedShade;
    QPointer<QQuickItem> m_caret;
    QPointer<PlainRect> m_selection;
    QPointer<QQuickItem> m_announcer;
    std::uint64_t m_announcements = 0;
};

} // namespace frontend
