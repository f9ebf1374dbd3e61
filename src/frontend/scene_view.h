#pragma once

// clang-format off
// First: moc reads the standard headers on its own and cannot parse <compare> (which the UI
// layer's headers include) unless <string> came before it.
#include <string>
// clang-format on

#include "frontend/dropdown_popup.h"
#include "frontend/scene_mirror.h"
#include "frontend/visuals.h"
#include "ui/keyboard_focus.h"
#include "ui/keyboard_moves.h"
#include "ui/ref.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPointF>
#include <QQuickItem>
#include <functional>
#include <optional>

class QQmlEngine;

namespace ui {
class Scene;
class SceneObject;
} // namespace ui

namespace frontend {

class PictureProvider;
class QtTextMetrics;

// The window's content: the scene, and the open dropdown list above it. It drives the scene's clock
// from the window's frames (only while something moves, so an idle window costs nothing) and turns
// mouse, touch, wheel and keyboard input into the UI layer's user actions. It holds no logic of the
// system.
class SceneView final : public QQuickItem, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // The least extent of what a finger can hit, in logical pixels.
    static constexpr qreal touchTarget = 48;

    // `pictures` serves the scene's pictures (it is the QML engine's picture provider too);
    // `engine` makes the QML engine when a look first needs it.
    SceneView(std::function<QQmlEngine&()> engine, PictureProvider& pictures,
              QtTextMetrics& metrics, QQuickItem* parent = nullptr);
    ~SceneView() override;

    // Shows `scene` (nullptr for none); the view does not own it.
    void setScene(ui::Scene* scene);
    ui::Scene* scene() const { return m_scene; }

    // The text metrics the scene's layout measures with. Scenes are laid out in logical pixels,
    // so a larger window shows more and a high-density screen shows the same at more device
    // pixels.
    QtTextMetrics& textMetrics() { return m_metrics; }
    // The item that holds the scene's items.
    QQuickItem& sceneLayer() { return *m_sceneLayer; }
    // The mirror of the scene, for finding the item of an object.
    const SceneMirror& mirror() const { return m_mirror; }
    // The centre of the object's item in window coordinates, or nullopt when it is not drawn.
    std::optional<QPointF> centreOf(const ui::SceneObject& object) const;

    // Asks for a frame: the scene's clock moves on at it and the items are brought up to date.
    void requestFrame();
    // Runs one frame now with `seconds` of scene time, without waiting for the window.
    void runFrame(double seconds);
    // Gets the looks that the first frame does not draw ready, in the background (see Visuals).
    void prepareLooks() { m_visuals->prepare(); }
    // Called after every frame; the screenshot mode waits on it.
    void setFrameListener(std::function<void()> listener) { m_frameListener = std::move(listener); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Assistive technology started or stopped listening: the controls' descriptions come or go.
    void accessibilityActiveChanged(bool active) override;
    // Does what assistive technology asked of `control`, as its key would.
    void accessAction(ui::SceneObject& control, AccessAction action);

    struct Press {
        QPointF start;
        QPointF last;
        ui::Ref target;   // the control pressed
        ui::Ref scroller; // the scroll view that takes over when the press turns into a drag
        bool sliding = false;
        bool dragging = false;
        int popupRow = -1;
    };

    void onAfterAnimating();
    void layoutLayers();
    void updateViewport();
    QPointF toLayer(QPointF viewPoint) const;
    ui::SceneObject* controlAt(QPointF viewPoint) const;
    ui::SceneObject* nearestTarget(QPointF viewPoint) const;
    using QQuickItem::contains;
    bool contains(const ui::SceneObject& object, QPointF viewPoint) const;
    void activate(ui::SceneObject& control, std::optional<QPointF> viewPoint);
    void slideTo(ui::SceneObject& slider, QPointF viewPoint);
    // Gives `control` the focus, through the UI layer.
    void giveFocus(ui::SceneObject& control);
    void moveFocus(ui::FocusStep step);
    // A key that acts on the focused control; false when it does nothing there.
    bool controlKey(ui::SceneObject& focused, QKeyEvent& event);
    // A key that moves the focus among neighbouring controls or scrolls the page.
    bool moveKey(ui::MoveKey key);
    bool editKey(ui::SceneObject& field, QKeyEvent& event);

    ui::Scene* m_scene = nullptr;
    QtTextMetrics& m_metrics;
    QQuickItem* m_sceneLayer;
    QQuickItem* m_popupLayer;
    std::unique_ptr<Visuals> m_visuals;
    SceneMirror m_mirror;
    DropdownPopup m_popup;
    std::optional<Press> m_press;
    ui::FocusScopeFollower m_focusFollower;
    QElapsedTimer m_clock;
    qint64 m_lastFrame = -1;     // ms of m_clock at the last frame, -1 when frames had stopped
    bool m_sceneJustSet = false; // no frame has drawn the scene yet
    std::function<void()> m_frameListener;
    QMetaObject::Connection m_frameConnection;
};

} // namespace frontend
