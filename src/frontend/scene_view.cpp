/*
 * Builds and takes down the view, binds it to a scene and carries out the activation of a control.
 * Setting a scene drops what belonged to the former one, hands the new one its viewport size and
 * asks the window for a frame, on which the mirror makes the items. A click, Return or Space and a
 * reader's press lead to the same activation, which gives focus before it acts. The scene pointer
 * may be null, so the entry points test it before use.
 */
#include "frontend/scene_view.h"

#include "frontend/text_geometry.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>

namespace frontend {

// Members are made in the order the header declares them: the layers and the visuals come before
// the mirror and the popup, which are given references to them.
SceneView::SceneView(std::function<QQmlEngine&()> engine, PictureProvider& pictures,
                     QtTextMetrics& metrics, QQuickItem* parent)
    : QQuickItem(parent), m_metrics(metrics), m_sceneLayer(new QQuickItem(this)),
      m_popupLayer(new QQuickItem(this)), m_visuals(std::make_unique<Visuals>(std::move(engine))),
      m_mirror(*m_visuals, pictures, *m_sceneLayer),
      m_popup(*m_visuals, m_mirror, *m_popupLayer, touchTarget) {
    setFlag(ItemAcceptsInputMethod, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFocus(true);
    m_popupLayer->setZ(2);
    m_clock.start();
    // The action carries an id, not a pointer, and the object is looked up when the action
    // arrives. One that has since left the scene is not found and the action is dropped.
    m_mirror.setAccessActions([this](std::uint64_t id, AccessAction action) {
        ui::SceneObject* control =
            m_scene != nullptr ? m_scene->find(static_cast<ui::ObjectId>(id)) : nullptr;
        if (control != nullptr) {
            accessAction(*control, action);
        }
    });
    QAccessible::installActivationObserver(this);
    // The observer hears only of changes, so the state at construction is passed on by hand.
    accessibilityActiveChanged(QAccessible::isActive());
    // Made inside a window, the view saw no change of window while it was being constructed.
    if (window() != nullptr) {
        m_frameConnection =
            connect(window(), &QQuickWindow::afterAnimating, this, &SceneView::onAfterAnimating);
    }
}

SceneView::~SceneView() {
    // Unregistered first, so that no activation call arrives while the popup and the mirror are
    // being emptied.
    QAccessible::removeActivationObserver(this);
    m_popup.close();
    m_mirror.clear();
}

// Popup, press and mirror refer to objects of the former scene, so they are emptied before the
// pointer changes.
void SceneView::setScene(ui::Scene* scene) {
    m_visuals->answerLoader();
    m_popup.close();
    m_press.reset();
    m_mirror.clear();
    m_focusFollower = {};
    m_scene = scene;
    // The first frame counts its time from here: drawn 10 ms later it advances 0.01 s, drawn 400
    // ms later only 1/60 s.
    m_lastFrame = m_clock.elapsed();
    m_sceneJustSet = true;
    updateViewport();
    requestFrame();
}

std::optional<QPointF> SceneView::centreOf(const ui::SceneObject& object) const {
    const QQuickItem* item = m_mirror.itemOf(object.id());
    if (item == nullptr || !item->isVisible() || !object.activeInHierarchy()) {
        return std::nullopt;
    }
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void SceneView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The layers take the new size first, because the viewport is read from the scene layer.
    layoutLayers();
    updateViewport();
    requestFrame();
}

void SceneView::layoutLayers() {
    m_sceneLayer->setSize(size());
    m_popupLayer->setSize(size());
}

void SceneView::updateViewport() {
    if (m_scene == nullptr || width() <= 0) {
        return;
    }
    m_scene->setViewportSize(
        {static_cast<float>(m_sceneLayer->width()), static_cast<float>(m_sceneLayer->height())});
}

QPointF SceneView::toLayer(QPointF viewPoint) const {
    return mapToItem(m_sceneLayer, viewPoint);
}

void SceneView::activate(ui::SceneObject& control, std::optional<QPointF> viewPoint) {
    if (!ui::operable(control)) {
        return;
    }
    giveFocus(control);
    if (control.button() != nullptr || control.toggle() != nullptr) {
        ui::click(control);
    } else if (control.dropdown() != nullptr) {
        m_popup.open(control);
    } else if (ui::InputField* input = control.input()) {
        const ui::SceneObject* shown = input->textComponent().get();
        const QQuickItem* textItem = shown != nullptr ? m_mirror.itemOf(shown->id()) : nullptr;
        const ui::Label* label = nullptr;
        if (shown != nullptr) {
            label = shown->text() != nullptr ? static_cast<const ui::Label*>(shown->text())
                                             : shown->richText();
        }
        // Activation by key or by a reader brings no point, and the caret is then not placed here.
        // A point is in view coordinates and is mapped into the text item before it is looked up.
        if (label != nullptr && textItem != nullptr && viewPoint) {
            const TextGeometry geometry(*label, textItem->size());
            ui::moveCaret(control, geometry.positionAt(textItem->mapFromItem(this, *viewPoint)));
        }
        ui::pressField(control);
    }
}

void SceneView::giveFocus(ui::SceneObject& control) {
    ui::focus(control);
    // The on-screen keyboard of a phone follows the focus, with digits for numeric fields.
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    // Makes Qt ask inputMethodQuery again. It has to follow the change of focus, or the answers
    // would describe the control that had the focus before.
    keyboard->update(Qt::ImEnabled | Qt::ImHints);
    const ui::InputField* input = control.input();
    if (input != nullptr && !input->readOnly()) {
        keyboard->show();
    } else {
        keyboard->hide();
    }
}

} // namespace frontend
