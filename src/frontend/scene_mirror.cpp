#include "frontend/scene_mirror.h"

#include "frontend/palette_look.h"
#include "frontend/picture_item.h"
#include "frontend/picture_provider.h"
#include "frontend/plain_rect.h"
#include "frontend/qt_text_metrics.h"
#include "frontend/rich_text.h"
#include "frontend/text_geometry.h"
#include "frontend/text_view.h"
#include "frontend/visuals.h"
#include "ui/control_access.h"
#include "ui/input_field.h"
#include "ui/keyboard_focus.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

#include <QAccessible>
#include <QColor>
#include <QQuickWindow>
#include <QUrl>
#include <cmath>
#include <limits>
#include <vector>

namespace frontend {

namespace {

// Image.Tile, as the QML type declares it.
constexpr int imageTile = 3;

// Children draw in order from 0 up; an object's own looks lie beneath them, the pressed shade
// and the focus ring above.
constexpr qreal shadowZ = -4;
constexpr qreal backgroundZ = -3;
constexpr qreal labelZ = -2;
// The selection span uses this depth too: on the input's item it lies over the background but
// under the child objects, whose depths start at 0.
constexpr qreal controlZ = -1;
// Child objects take their index as depth, so this stays on top while an object has fewer than a
// million children. The focus ring goes one higher, over the pressed shade.
constexpr qreal aboveChildrenZ = 1e6;

// Multiplied into the item's opacity, which Qt Quick passes on to child items, so the whole
// subtree of a disabled control fades. A disabled control inside another is drawn at 0.25.
constexpr float disabledOpacity = 0.5f;

QColor toQColor(ui::Color c) {
    return QColor(c.r, c.g, c.b, c.a);
}

std::uint64_t key(ui::ObjectId id) {
    return static_cast<std::uint64_t>(id);
}

// Whether a press on the object lands on it rather than passing through to what lies below.
bool catchesTouches(const ui::SceneObject& object) {
    // An image or label that is switched off lets the press through. A control or a scroll view
    // catches it even where it draws nothing, and a control does so even when it is not
    // interactable.
    const bool drawsImage = object.image() != nullptr && object.image()->enabled();
    const bool drawsText = (object.text() != nullptr && object.text()->enabled()) ||
                           (object.richText() != nullptr && object.richText()->enabled());
    return drawsImage || drawsText || object.selectable() != nullptr ||
           object.scrollView() != nullptr;
}

// The first match wins for an object that carries several controls, and a selectable without any
// of these kinds is described as a button.
QAccessible::Role roleOf(const ui::SceneObject& object) {
    if (object.toggle() != nullptr) {
        return QAccessible::CheckBox;
    }
    if (object.dropdown() != nullptr) {
        return QAccessible::ComboBox;
    }
    if (object.input() != nullptr) {
        return QAccessible::EditableText;
    }
    if (object.slider() != nullptr) {
        return QAccessible::Slider;
    }
    return QAccessible::Button;
}

// The size is copied, not bound, so the container must have its new size before this runs;
// applyLook sets the geometry first for that reason.
void fill(QQuickItem& look, const QQuickItem& container) {
    look.setPosition({0, 0});
    look.setSize(container.size());
}

// The item in `slot`: made by `make` under `parent` at depth `z` the first time it is `wanted`,
// deleted when it is not; nullptr then, or when a look failed to compile.
template <typename Item, typename Make>
Item* part(Item*& slot, bool wanted, QQuickItem& parent, qreal z, Make make) {
    if (!wanted) {
        delete slot;
        slot = nullptr;
    } else if (slot == nullptr) {
        slot = make(parent);
        if (slot != nullptr) {
            slot->setZ(z);
        }
    }
    return slot;
}

template <typename Item>
Item* part(Item*& slot, bool wanted, QQuickItem& parent, qreal z) {
    return part(slot, wanted, parent, z, [](QQuickItem& under) { return new Item(&under); });
}

// The one item in `slot` drawn over `on` (made by `make` or moved there), or none when `on` is
// null.
template <typename Item, typename Make>
Item* overlay(QPointer<Item>& slot, QQuickItem* on, Make make) {
    if (on == nullptr) {
        delete slot;
        return nullptr;
    }
    if (slot == nullptr || slot->parentItem() != on) {
        delete slot;
        slot = make(*on);
    }
    return slot;
}

} // namespace

struct SceneMirror::Entry {
    Entry(ui::ObjectId object, QQuickItem& parent)
        : id(object), item(new QQuickItem), parentItem(&parent) {
        // Not a QObject child of its parent's item: every entry deletes its own item.
        item->setParentItem(&parent);
    }
    ~Entry() { delete item; }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    ui::ObjectId id;
    QQuickItem* item;            // owns the looks
    QQuickItem* block = nullptr; // holds the children once the object moved them all at once
    QQuickItem* parentItem;      // the item's parent item, as last set
    int order = 0;               // the item's depth among its siblings, as last set
    bool shown = true;           // the item's visibility, as last set
    bool hidden = false;         // the object was hidden at the last visit
    double top = 0;              // the item's vertical extent in its parent, as last placed
    double bottom = 0;
    Hanging rowsNear;           // what of the block was drawn at the last visit
    std::uint64_t revision = 0; // 0: the look was never applied
    Background backgroundKind = Background::None;
    QQuickItem* background = nullptr;
    PlainRect* shadow = nullptr;
    PlainRect* scrollIndicator = nullptr;
    std::optional<ShownPicture> pictureShown; // what a stretched picture item shows
    TextView* label = nullptr;
    std::optional<Look> controlLook;
    QQuickItem* control = nullptr;
    QQuickItem* access = nullptr;
    float cornerRadius = 0;
    bool layered = false; // drawn through a layer while it fades
};

SceneMirror::SceneMirror(Visuals& visuals, PictureProvider& pictures, QQuickItem& layer)
    : m_visuals(visuals), m_pictures(pictures), m_layer(&layer) {}

SceneMirror::~SceneMirror() {
    clear();
}

void SceneMirror::clear() {
    m_entries.clear();
    delete m_focusRing;
    delete m_pressedShade;
    delete m_caret;
    delete m_selection;
    delete m_announcer;
    m_announcements = 0;
    m_removals = 0;
    m_openShown = ui::ObjectId::None;
    m_sceneRevision = 0;
    m_lookChanged = true;
    m_revisitAll = true;
}

ui::ObjectId SceneMirror::coverOf(const ui::Scene& scene) {
    const ui::SceneObject* scope = ui::openFocusScope(scene);
    if (scope == nullptr) {
        return ui::ObjectId::None;
    }
    return scope->parent() != nullptr ? scope->parent()->id() : scope->id();
}

SceneMirror::Entry* SceneMirror::entryOf(ui::ObjectId id) const {
    // Looked up with find, since the index operator would insert an empty entry for each unknown
    // id.
    const auto found = m_entries.find(key(id));
    return found != m_entries.end() ? found->second.get() : nullptr;
}

// An item may exist for an object that is hidden at the moment, so callers that care must check
// visibility themselves.
QQuickItem* SceneMirror::itemOf(ui::ObjectId id) const {
    const Entry* entry = entryOf(id);
    return entry != nullptr ? entry->item : nullptr;
}

void SceneMirror::setDescribeControls(bool describe) {
    if (describe == m_describeControls) {
        return;
    }
    m_describeControls = describe;
    m_revisitAll = true;
    for (const auto& [id, entry] : m_entries) {
        entry->revision = 0;
    }
    m_lookChanged = true;
}

void SceneMirror::setPressed(ui::ObjectId id) {
    // Combined with the old flag, because several setters may run before one sync and an unchanged
    // value must not cancel an earlier change.
    m_lookChanged = m_lookChanged || id != m_pressed;
    m_pressed = id;
}

void SceneMirror::setOpenDropdown(ui::ObjectId id) {
    m_lookChanged = m_lookChanged || id != m_openDropdown;
    m_openDropdown = id;
}

void SceneMirror::setFocusRingShown(bool shown) {
    m_lookChanged = m_lookChanged || shown != m_focusRingShown;
    m_focusRingShown = shown;
}

void SceneMirror::sync(const ui::Scene& scene) {
    if (m_layer == nullptr) {
        return;
    }
    if (!m_lookChanged && scene.revision() == m_sceneRevision) {
        return;
    }
    const ui::ObjectId cover = coverOf(scene);
    if (cover != m_cover && m_describeControls) {
        // What a side menu covers leaves the reader's tree while it is open, and comes back.
        for (const auto& [id, entry] : m_entries) {
            entry->revision = 0;
        }
    }
    m_revisitAll = m_revisitAll || cover != m_cover;
    m_cover = cover;
    syncObject(scene.root(), *m_layer, Hanging{}, cover != ui::ObjectId::None);
    if (scene.removals() != m_removals) {
        removeGone(scene);
        m_removals = scene.removals();
    }
    applyInteraction(scene);
    applyAnnouncement(scene);
    m_sceneRevision = scene.revision();
    m_lookChanged = false;
    m_revisitAll = false;
}

SceneMirror::Entry& SceneMirror::entryFor(const ui::SceneObject& object, QQuickItem& parent) {
    // For a new id the index operator leaves an empty pointer, which is filled at once. The new
    // entry has revision 0, so its look is applied in the same pass.
    std::unique_ptr<Entry>& entry = m_entries[key(object.id())];
    if (entry == nullptr) {
        entry = std::make_unique<Entry>(object.id(), parent);
    }
    return *entry;
}

SceneMirror::Entry& SceneMirror::syncObject(const ui::SceneObject& object, QQuickItem& parent,
                                            const Hanging& hanging, bool covered) {
    covered = covered && object.id() != m_cover;
    Entry& entry = entryFor(object, parent);
    QQuickItem& item = *entry.item;
    if (entry.parentItem != &parent) {
        item.setParentItem(&parent);
        entry.parentItem = &parent;
    }
    if (!object.activeSelf()) {
        if (item.isVisible() && m_describeControls) {
            // What is hidden leaves the reader's tree, not only the screen.
            forgetAccess(object);
        }
        item.setVisible(false);
        entry.shown = false;
        entry.hidden = true;
        return entry;
    }
    if (entry.hidden) {
        // The rows under an object shown again may have lost their accessible items.
        m_revisitAll = true;
        entry.hidden = false;
    }
    const std::uint64_t revision = hanging.inBlock ? object.ownRevision() : object.revision();
    if (revision != entry.revision) {
        applyLook(object, entry, hanging.inBlock, covered);
        entry.revision = revision;
    }
    // A row far from the window leaves Qt's drawing, which otherwise visits every row at every
    // frame; the reader's tree keeps all of them while assistive technology listens.
    const bool shown =
        m_describeControls || (entry.top < hanging.nearBottom && entry.bottom > hanging.nearTop);
    if (shown != entry.shown) {
        item.setVisible(shown);
        entry.shown = shown;
        if (hanging.inBlock) {
            keepPictures(object, shown);
        }
    }
    const bool block = entry.block != nullptr || object.childrenMovedDown() != 0;
    if (block && entry.block == nullptr) {
        // From the first time this object moves all its children at once, they hang under one
        // item that then moves alone, however many they are.
        entry.block = new QQuickItem(&item);
        m_revisitAll = true;
        for (const ui::SceneObject* child : object.children()) {
            if (Entry* moved = entryOf(child->id())) {
                moved->revision = 0;
            }
        }
    }
    Hanging children;
    bool everyRow = true;
    if (block) {
        entry.block->setY(object.childrenMovedDown());
        // Rows within one window's height of it are drawn, so that a scroll finds them ready.
        const QRectF window = entry.block->mapRectFromItem(
            m_layer, QRectF(0, 0, m_layer->width(), m_layer->height()));
        children = {true, window.top() - window.height(), window.bottom() + window.height()};
        // Every row is looked at again once the drawn part moved half a window from where it
        // was when they last were: until then the rows drawn cover the window and half a window
        // around it, while a row added on top moves the block without a visit of all its rows.
        everyRow = m_revisitAll ||
                   std::abs(children.nearTop - entry.rowsNear.nearTop) > window.height() / 2 ||
                   std::abs(children.nearBottom - entry.rowsNear.nearBottom) > window.height() / 2;
        if (everyRow) {
            entry.rowsNear = children;
        }
    }
    int childOrder = 0;
    for (const ui::SceneObject* child : object.children()) {
        if (!everyRow && child->subtreeRevision() <= m_sceneRevision) {
            // Nothing of the row changed since the last sync, nor what of the block is drawn.
            continue;
        }
        Entry& childEntry = syncObject(*child, block ? *entry.block : item, children, covered);
        if (!block) {
            // A block's rows lie side by side and draw in the order their items were made: a
            // row added on top then comes last in Qt's drawing order, which Qt extends in place
            // rather than building again for all the rows.
            if (childEntry.order != childOrder) {
                childEntry.item->setZ(childOrder);
                childEntry.order = childOrder;
            }
            ++childOrder;
        }
    }
    if (const ui::ScrollView* view = object.scrollView()) {
        // The content moves without the view's own revision moving: placed at every change.
        applyScrollIndicator(*view, entry);
    }
    return entry;
}

void SceneMirror::applyScrollIndicator(const ui::ScrollView& view, Entry& entry) {
    const ui::Palette& palette = view.object().scene().palette();
    const std::optional<ui::Rect> bar = view.shownIndicator();
    PlainRect* shown = part(entry.scrollIndicator, bar.has_value(), *entry.item, aboveChildrenZ);
    if (shown == nullptr) {
        return;
    }
    shown->setColour(paletteColour(palette, "scroll-indicator"));
    shown->setRadius(double(bar->width / 2));
    shown->setPosition({double(bar->x), double(bar->y)});
    shown->setSize({double(bar->width), double(bar->height)});
}

void SceneMirror::applyLook(const ui::SceneObject& object, Entry& entry, bool inBlock,
                            bool covered) {
    QQuickItem& item = *entry.item;
    const ui::Rect rect = object.layoutRect();
    const ui::AnimationOverlay& overlay = object.overlay();
    const double y = inBlock ? object.blockY() : static_cast<double>(rect.y);
    item.setPosition(QPointF(static_cast<qreal>(rect.x + overlay.offset.x),
                             y + static_cast<qreal>(overlay.offset.y)));
    item.setSize(QSizeF(static_cast<qreal>(rect.width), static_cast<qreal>(rect.height)));
    entry.top = item.y();
    entry.bottom = entry.top + item.height();
    item.setScale(static_cast<qreal>(overlay.scale));
    item.setClip(object.scrollView() != nullptr || ui::showsFieldText(object));
    const ui::Selectable* selectable = object.selectable();
    // A field that cannot be typed into at the moment looks like a control that cannot be used.
    const bool readOnly = object.input() != nullptr && object.input()->readOnly();
    const bool disabled = selectable != nullptr && (!selectable->interactable() || readOnly);
    item.setOpacity(static_cast<qreal>(overlay.opacity * (disabled ? disabledOpacity : 1.0f)));
    // While an object fades, its subtree is drawn once into a layer, which each frame then blends
    // whole, rather than blending every item of the subtree at every frame.
    if (const bool fading = overlay.opacity < 1.0f; fading != entry.layered) {
        // The item's grouped `layer` property, as QML sets it.
        if (QObject* layer = item.property("layer").value<QObject*>()) {
            layer->setProperty("enabled", fading);
        }
        entry.layered = fading;
    }

    applyImage(object, entry);
    if (object.text() != nullptr) {
        applyLabel(object.text(), false, entry);
    } else {
        applyLabel(object.richText(), true, entry);
    }
    applyControls(object, entry);
    applyAccess(object, entry, covered);
}

void SceneMirror::applyImage(const ui::SceneObject& object, Entry& entry) {
    const ui::Image* image = object.image();
    Background kind = Background::None;
    if (image != nullptr && image->enabled()) {
        kind = image->picture().empty()                    ? Background::Colour
               : image->drawMode() == ui::DrawMode::Sliced ? Background::Sliced
               : image->drawMode() == ui::DrawMode::Tiled  ? Background::Tiled
                                                           : Background::Stretched;
    }
    if (kind != entry.backgroundKind) {
        delete entry.background;
        entry.background = makeBackground(kind, *entry.item);
        entry.backgroundKind = kind;
        entry.pictureShown.reset();
        if (entry.background != nullptr) {
            entry.background->setZ(backgroundZ);
        }
    }
    entry.cornerRadius = image != nullptr ? image->cornerRadius() : 0;
    applyShadow(kind != Background::None ? image : nullptr, entry);
    QQuickItem* background = entry.background;
    if (background == nullptr) {
        return;
    }
    fill(*background, *entry.item);
    switch (kind) {
    case Background::None:
        return;
    case Background::Colour: {
        auto& rect = static_cast<PlainRect&>(*background);
        rect.setColour(toQColor(image->color()));
        rect.setRadius(double(image->cornerRadius()));
        rect.setEdge(toQColor(image->edge().colour), double(image->edge().width));
        return;
    }
    case Background::Sliced:
        background->setProperty(
            "source", PictureProvider::url(image->picture().name, toQColor(image->color())));
        return;
    case Background::Tiled:
        background->setProperty("fillMode", imageTile);
        background->setProperty(
            "source", PictureProvider::url(image->picture().name, toQColor(image->color())));
        return;
    case Background::Stretched:
        applyStretchedPicture(*image, entry, static_cast<PictureItem&>(*background));
        return;
    }
}

void SceneMirror::applyShadow(const ui::Image* image, Entry& entry) {
    PlainRect* shadow =
        part(entry.shadow, image != nullptr && image->shadow().depth > 0, *entry.item, shadowZ);
    if (shadow == nullptr) {
        return;
    }
    shadow->setPosition({0, double(image->shadow().depth)});
    shadow->setSize(entry.item->size());
    shadow->setColour(toQColor(image->shadow().colour));
    shadow->setRadius(double(image->cornerRadius()));
}

void SceneMirror::applyStretchedPicture(const ui::Image& image, Entry& entry, PictureItem& item) {
    // Asked for at the drawn size in device pixels, so that SVG pictures stay crisp.
    const qreal ratio =
        entry.item->window() != nullptr ? entry.item->window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(std::max(1, int(std::ceil(entry.item->width() * ratio))),
                       std::max(1, int(std::ceil(entry.item->height() * ratio))));
    // Drawn pixel for pixel, unscaled, a picture needs no filtering; without it the software
    // renderer copies the picture instead of filling its rectangle span by span on a pool of
    // threads. Scaled by the screen's density, filtering still shows.
    item.setSmooth(ratio != 1.0 || QSizeF(pixels) != entry.item->size());
    // `pixels` holds the density already: asking for more would cost its square in memory.
    ShownPicture shown{image.picture().name, image.color(), pixels};
    if (shown != entry.pictureShown) {
        item.setPicture(m_pictures.picture(shown.name, toQColor(shown.tint), shown.pixels));
        entry.pictureShown = std::move(shown);
    }
}

QQuickItem* SceneMirror::makeBackground(Background kind, QQuickItem& parent) {
    switch (kind) {
    case Background::None:
        return nullptr;
    case Background::Colour:
        return new PlainRect(&parent);
    case Background::Sliced:
        return m_visuals.make(Look::SlicedImage, parent);
    case Background::Tiled:
        return m_visuals.make(Look::PictureImage, parent);
    case Background::Stretched:
        return new PictureItem(&parent);
    }
    return nullptr;
}

void SceneMirror::applyLabel(const ui::Label* label, bool rich, Entry& entry) {
    TextView* text = part(entry.label, label != nullptr && label->enabled(), *entry.item, labelZ);
    if (text == nullptr) {
        return;
    }
    fill(*text, *entry.item);
    text->setColour(toQColor(label->color()));
    text->setFont(QtTextMetrics::font(label->style()));
    text->setAlignment(qtAlignment(label->horizontalAlignment()),
                       qtAlignment(label->verticalAlignment()));
    text->setWraps(label->wraps());
    text->setText(rich ? formattedText(label->text())
                       : FormattedText{displayText(label->text()), {}});
}

void SceneMirror::applyControls(const ui::SceneObject& object, Entry& entry) {
    std::optional<Look> look;
    // Like images and labels, a control whose own flag is off is not drawn.
    if (object.toggle() != nullptr && object.toggle()->enabled()) {
        look = Look::ToggleSwitch;
    } else if (object.slider() != nullptr && object.slider()->enabled()) {
        look = Look::SliderTrack;
    } else if (object.dropdown() != nullptr && object.dropdown()->enabled()) {
        look = Look::DropdownBox;
    }
    if (look != entry.controlLook) {
        delete entry.control;
        entry.control = look ? m_visuals.make(*look, *entry.item) : nullptr;
        entry.controlLook = look;
        if (entry.control != nullptr) {
            entry.control->setZ(controlZ);
            applyPalette(*entry.control, *look, object.scene().palette());
            if (look == Look::DropdownBox) {
                entry.control->setProperty("open", object.id() == m_openShown);
            }
        }
    }
    if (entry.control != nullptr) {
        QQuickItem& control = *entry.control;
        fill(control, *entry.item);
        if (const ui::Toggle* toggle = object.toggle()) {
            control.setProperty("on", toggle->isOn());
        } else if (const ui::Slider* slider = object.slider()) {
            const float range = slider->maxValue() - slider->minValue();
            control.setProperty("position",
                                range > 0 ? (slider->value() - slider->minValue()) / range : 0.0f);
        } else if (const ui::Dropdown* dropdown = object.dropdown()) {
            const bool dark =
                object.image() != nullptr && toQColor(object.image()->color()).lightnessF() < 0.5f;
            control.setProperty("caption", QString::fromStdString(dropdown->caption()));
            control.setProperty(
                "textColor", paletteColour(object.scene().palette(), dark ? "text-light" : "text"));
            control.setProperty("fontSize", dropdownFontPixels(entry.item->height()));
        }
    }
}

void SceneMirror::applyAccess(const ui::SceneObject& object, Entry& entry, bool covered) {
    const ui::Selectable* control = object.selectable();
    if (control == nullptr && m_describeControls) {
        renameControlAbove(object);
    }
    const std::string words = control == nullptr ? ui::accessibleText(object) : std::string();
    const bool described = m_describeControls && !covered && (control != nullptr || !words.empty());
    const Look look = control == nullptr           ? Look::ControlAccess
                      : object.toggle() != nullptr ? Look::ToggleAccess
                      : object.slider() != nullptr ? Look::SliderAccess
                                                   : Look::PressAccess;
    QQuickItem* access = part(entry.access, described, *entry.item, controlZ,
                              [&](QQuickItem& under) { return m_visuals.make(look, under); });
    if (access == nullptr) {
        return;
    }
    fill(*access, *entry.item);
    if (control == nullptr) {
        const QString text = QString::fromStdString(words);
        const QString before = access->property("text").toString();
        access->setProperty("role", int(QAccessible::StaticText));
        access->setProperty("name", text);
        access->setProperty("text", text);
        if (before != text && !before.isEmpty()) {
            // A result that a calculation rewrote is read out, as a live region's would be.
            QAccessibleTextUpdateEvent update(access, 0, before, text);
            QAccessible::updateAccessibility(&update);
        }
        return;
    }
    if (access->property("actions").value<QObject*>() == nullptr) {
        access->setProperty("objectKey", QString::number(key(object.id())));
        access->setProperty("actions", QVariant::fromValue<QObject*>(&m_actions));
    }
    access->setProperty("role", int(roleOf(object)));
    access->setProperty("name", QString::fromStdString(ui::accessibleName(object)));
    const ui::InputField* input = object.input();
    const ui::Dropdown* dropdown = object.dropdown();
    const ui::Slider* slider = object.slider();
    access->setProperty("text", input != nullptr      ? QString::fromStdString(input->text())
                                : dropdown != nullptr ? QString::fromStdString(dropdown->caption())
                                                      : QString());
    // A dropdown named by its caption tells its chosen option beside the name.
    access->setProperty("description", dropdown != nullptr && !dropdown->description().empty()
                                           ? QString::fromStdString(dropdown->caption())
                                           : QString());
    access->setProperty("editable", input != nullptr && !input->readOnly());
    access->setProperty("checkable", object.toggle() != nullptr);
    access->setProperty("checked", object.toggle() != nullptr && object.toggle()->isOn());
    access->setProperty("current", control->current());
    if (slider != nullptr) {
        access->setProperty("minimumValue", double(slider->minValue()));
        access->setProperty("maximumValue", double(slider->maxValue()));
        access->setProperty("stepSize", slider->wholeNumbers() ? 1.0 : 0.0);
        access->setProperty("value", double(slider->value()));
    }
}

void SceneMirror::applyAnnouncement(const ui::Scene& scene) {
    if (scene.announcementCount() == m_announcements) {
        return;
    }
    m_announcements = scene.announcementCount();
    if (!m_describeControls || scene.announcement().empty()) {
        // A withdrawn announcement leaves no stray text in the reader's tree.
        delete m_announcer;
        return;
    }
    if (m_announcer == nullptr) {
        m_announcer = m_visuals.make(Look::ControlAccess, *m_layer);
        if (m_announcer == nullptr) {
            return;
        }
        m_announcer->setSize({1, 1});
        m_announcer->setProperty("role", int(QAccessible::StaticText));
    }
    // Read out as a live region's new text is: the same words again are a new announcement too.
    const QString text = QString::fromStdString(scene.announcement());
    const QString before = m_announcer->property("text").toString();
    m_announcer->setProperty("name", text);
    m_announcer->setProperty("text", text);
    QAccessibleTextUpdateEvent update(m_announcer, 0, before, text);
    QAccessible::updateAccessibility(&update);
}

void SceneMirror::renameControlAbove(const ui::SceneObject& object) {
    for (const ui::SceneObject* above = object.parent(); above != nullptr;
         above = above->parent()) {
        if (above->selectable() != nullptr) {
            const Entry* entry = entryOf(above->id());
            if (entry != nullptr && entry->access != nullptr) {
                entry->access->setProperty("name",
                                           QString::fromStdString(ui::accessibleName(*above)));
            }
            return;
        }
    }
}

void SceneMirror::keepPictures(const ui::SceneObject& object, bool kept) {
    if (const Entry* entry = entryOf(object.id()); entry != nullptr && entry->label != nullptr) {
        entry->label->setPainted(kept);
    }
    for (const ui::SceneObject* child : object.children()) {
        keepPictures(*child, kept);
    }
}

void SceneMirror::forgetAccess(const ui::SceneObject& object) {
    if (Entry* entry = entryOf(object.id()); entry != nullptr) {
        delete entry->access;
        entry->access = nullptr;
        entry->revision = 0;
    }
    for (const ui::SceneObject* child : object.children()) {
        forgetAccess(*child);
    }
}

void SceneMirror::applyAccessFocus(const ui::SceneObject* focused) {
    Entry* entry =
        focused != nullptr && focused->activeInHierarchy() ? entryOf(focused->id()) : nullptr;
    QQuickItem* access = entry != nullptr ? entry->access : nullptr;
    if (access == m_accessFocused) {
        return;
    }
    if (m_accessFocused != nullptr) {
        m_accessFocused->setProperty("focused", false);
    }
    m_accessFocused = access;
    if (access != nullptr) {
        access->setProperty("focused", true);
        QAccessibleEvent event(access, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QQuickItem* SceneMirror::overlay(QPointer<QQuickItem>& slot, Look look, QQuickItem* on,
                                 const ui::Palette& palette) {
    return frontend::overlay(slot, on, [&](QQuickItem& under) {
        QQuickItem* made = m_visuals.make(look, under);
        if (made != nullptr) {
            applyPalette(*made, look, palette);
        }
        return made;
    });
}

void SceneMirror::applyInteraction(const ui::Scene& scene) {
    if (m_openDropdown != m_openShown) {
        showOpen(m_openShown, false);
        showOpen(m_openDropdown, true);
        m_openShown = m_openDropdown;
    }
    const Entry* pressed = entryOf(m_pressed);
    if (PlainRect* shade =
            frontend::overlay(m_pressedShade, pressed != nullptr ? pressed->item : nullptr,
                              [](QQuickItem& on) { return new PlainRect(&on); })) {
        fill(*shade, *pressed->item);
        shade->setZ(aboveChildrenZ);
        shade->setColour(paletteColour(scene.palette(), "pressed-shade"));
        shade->setRadius(double(pressed->cornerRadius));
    }
    const ui::SceneObject* focused = scene.focused();
    const Entry* focusedEntry = focused != nullptr && m_focusRingShown &&
                                        focused->activeInHierarchy() &&
                                        focused->selectable() != nullptr
                                    ? entryOf(focused->id())
                                    : nullptr;
    if (QQuickItem* ring =
            overlay(m_focusRing, Look::FocusRing,
                    focusedEntry != nullptr ? focusedEntry->item : nullptr, scene.palette())) {
        fill(*ring, *focusedEntry->item);
        ring->setZ(aboveChildrenZ + 1);
        ring->setProperty("radius", double(focusedEntry->cornerRadius));
    }
    applyCaret(scene, focused);
    applyAccessFocus(focused);
}

void SceneMirror::showOpen(ui::ObjectId dropdown, bool open) {
    const Entry* entry = entryOf(dropdown);
    if (entry != nullptr && entry->controlLook == Look::DropdownBox && entry->control != nullptr) {
        entry->control->setProperty("open", open);
    }
}

void SceneMirror::applyCaret(const ui::Scene& scene, const ui::SceneObject* focused) {
    const ui::InputField* input = focused != nullptr ? focused->input() : nullptr;
    const ui::SceneObject* shown = input != nullptr ? input->textComponent().get() : nullptr;
    const ui::Label* label = nullptr;
    if (shown != nullptr) {
        label = shown->text() != nullptr ? static_cast<const ui::Label*>(shown->text())
                                         : shown->richText();
    }
    QQuickItem* inputItem = focused != nullptr ? itemOf(focused->id()) : nullptr;
    QQuickItem* textItem = shown != nullptr ? itemOf(shown->id()) : nullptr;
    const bool editable = input != nullptr && !input->readOnly() && input->interactable();
    if (label == nullptr || inputItem == nullptr || textItem == nullptr ||
        !focused->activeInHierarchy() || !shown->activeInHierarchy()) {
        delete m_caret;
        delete m_selection;
        return;
    }
    const TextGeometry geometry(*label, textItem->size());
    const QRectF caret = geometry.caretRect(input->caret());
    if (QQuickItem* bar =
            overlay(m_caret, Look::Caret, editable ? inputItem : nullptr, scene.palette())) {
        bar->setZ(aboveChildrenZ);
        bar->setPosition(textItem->mapToItem(inputItem, caret.topLeft()));
        bar->setHeight(caret.height());
        bar->setProperty("color", toQColor(label->color()));
        bar->setOpacity(1);
    }
    if (PlainRect* span =
            frontend::overlay(m_selection, input->hasSelection() ? inputItem : nullptr,
                              [](QQuickItem& on) { return new PlainRect(&on); })) {
        const QRectF area = geometry.selectionRect(input->selectionAnchor(), input->caret());
        span->setZ(controlZ);
        span->setPosition(textItem->mapToItem(inputItem, area.topLeft()));
        span->setSize(area.size());
        span->setColour(paletteColour(scene.palette(), "selection"));
    }
}

// Erasing an entry deletes its item with the looks. Objects that are merely hidden are still found
// in the scene and keep theirs.
void SceneMirror::removeGone(const ui::Scene& scene) {
    std::erase_if(m_entries,
                  [&scene](const auto& item) { return scene.find(item.second->id) == nullptr; });
}

ui::SceneObject* SceneMirror::objectAt(const ui::Scene& scene, QPointF point) const {
    return hit(scene.root(), point);
}

ui::SceneObject* SceneMirror::hit(const ui::SceneObject& object, QPointF point) const {
    const QQuickItem* item = itemOf(object.id());
    // Until its first sync an object has no item, and then neither it nor its children can be hit.
    if (item == nullptr || !item->isVisible() || !object.activeSelf()) {
        return nullptr;
    }
    const QPointF local = item->mapFromItem(m_layer, point);
    const bool inside = QRectF(QPointF(0, 0), item->size()).contains(local);
    // Outside a clipping item nothing below it is visible, so the whole subtree is passed over.
    // Without clipping, a child that sticks out of its parent can still be touched.
    if (item->clip() && !inside) {
        return nullptr;
    }
    const auto children = object.children();
    // Last child first, and children before the object itself: the reverse of the drawing order,
    // so the first match is the topmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ui::SceneObject* found = hit(**child, point)) {
            return found;
        }
    }
    return inside && catchesTouches(object) ? const_cast<ui::SceneObject*>(&object) : nullptr;
}

} // namespace frontend
