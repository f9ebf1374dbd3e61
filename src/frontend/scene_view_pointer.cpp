// Mouse, touch and wheel on the view: presses on controls, the drag that scrolls, the slider
// that follows the finger, and the reach that lets a finger hit a small control.
#include "frontend/scene_view.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/input_rules.h"
#include "ui/scene.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>

namespace frontend {

namespace {

// Logical pixels a wheel notch scrolls.
constexpr qreal wheelStep = 48;

// Starts with the object itself, so a hit on a button's label finds the button around it. Null in
// gives null out.
ui::SceneObject* controlAbove(ui::SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object->selectable() != nullptr) {
            return object;
        }
    }
    return nullptr;
}

// Appends in tree order, parents before children. An inactive object cuts off its whole subtree,
// while one that is merely not operable is passed over and its children are still visited.
void collectControls(ui::SceneObject& object, std::vector<ui::SceneObject*>& controls) {
    if (!object.activeSelf()) {
        return;
    }
    if (ui::operable(object)) {
        controls.push_back(&object);
    }
    for (ui::SceneObject* child : object.children()) {
        collectControls(*child, controls);
    }
}

} // namespace

bool SceneView::contains(const ui::SceneObject& object, QPointF viewPoint) const {
    const QQuickItem* item = m_mirror.itemOf(object.id());
    if (item == nullptr || !item->isVisible()) {
        return false;
    }
    // Small controls answer within a finger's reach of their middle.
    QRectF area = item->mapRectToItem(this, QRectF(QPointF(0, 0), item->size()));
    // Each side grows by half of what is missing to touchTarget, and a side that is long enough
    // does not shrink. An item of 20 by 60 grows by 14 on the left and right and by 0 above and
    // below, so it answers in 48 by 60.
    const qreal growX = std::max<qreal>(0, (touchTarget - area.width()) / 2);
    const qreal growY = std::max<qreal>(0, (touchTarget - area.height()) / 2);
    area.adjust(-growX, -growY, growX, growY);
    return area.contains(viewPoint);
}

// Finds the operable control whose enlarged area holds the point and whose centre is closest.
// Where the areas of two small controls overlap, a point 12 from one centre and 18 from the other
// goes to the first. Null when none is in reach.
ui::SceneObject* SceneView::nearestTarget(QPointF viewPoint) const {
    std::vector<ui::SceneObject*> controls;
    collectControls(m_scene->root(), controls);
    ui::SceneObject* nearest = nullptr;
    qreal best = 0;
    for (ui::SceneObject* control : controls) {
        const auto centre = centreOf(*control);
        if (!centre || !contains(*control, viewPoint)) {
            continue;
        }
        // Only a control that is not covered by something else.
        ui::SceneObject* onTop = m_mirror.objectAt(*m_scene, toLayer(mapFromScene(*centre)));
        if (controlAbove(onTop) != control) {
            continue;
        }
        // centreOf answers in window coordinates, so the centre is mapped back into the view
        // before measuring. At equal distance the control met first in the tree stays.
        const qreal distance = QLineF(mapFromScene(*centre), viewPoint).length();
        if (nearest == nullptr || distance < best) {
            nearest = control;
            best = distance;
        }
    }
    return nearest;
}

// A direct hit wins over reach. It counts even on a control that is not operable, so pressing a
// disabled button does not set off a small neighbour.
ui::SceneObject* SceneView::controlAt(QPointF viewPoint) const {
    ui::SceneObject* control = controlAbove(m_mirror.objectAt(*m_scene, toLayer(viewPoint)));
    return control != nullptr ? control : nearestTarget(viewPoint);
}

// Records the press and leaves clicks to the release, because the press may still turn into a
// drag. Only a slider acts at once.
void SceneView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    forceActiveFocus(Qt::MouseFocusReason);
    m_mirror.setFocusRingShown(false);
    if (m_scene == nullptr) {
        return;
    }
    const QPointF point = event->position();
    Press press{point, point, {}, {}, false, false, -1};
    if (m_popup.isOpen()) {
        // A press outside the open list only closes it. No press is recorded, so the control
        // beneath is not activated by the release.
        if (!m_popup.contains(point)) {
            m_popup.close();
            requestFrame();
            return;
        }
        press.popupRow = m_popup.rowAt(point);
        m_press = press;
        return;
    }
    ui::SceneObject* control = controlAt(point);
    // Looked up apart from the control, so that a drag beginning on a button can still scroll the
    // page around it.
    ui::SceneObject* scroller = ui::scrollerAbove(m_mirror.objectAt(*m_scene, toLayer(point)));
    if (control != nullptr) {
        // Kept as a Ref and not as a pointer: frames run between press and release and the object
        // may go meanwhile, so later events test what get() returns.
        press.target = control->ref();
        if (control->slider() != nullptr && ui::operable(*control)) {
            press.sliding = true;
            giveFocus(*control);
            slideTo(*control, point);
        } else if (ui::operable(*control) && control->input() == nullptr) {
            m_mirror.setPressed(control->id());
        }
    }
    if (scroller != nullptr) {
        press.scroller = scroller->ref();
    }
    m_press = press;
    requestFrame();
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!m_press || m_scene == nullptr) {
        return;
    }
    const QPointF point = event->position();
    if (m_popup.isOpen()) {
        // The list follows the finger: moving up by 10 scrolls it by +10. Any move also gives up
        // the pressed row, so the release chooses nothing.
        m_popup.scroll(m_press->last.y() - point.y());
        m_press->popupRow = -1;
    } else if (m_press->sliding) {
        if (ui::SceneObject* slider = m_press->target.get()) {
            slideTo(*slider, point);
        }
    } else if (ui::SceneObject* scroller = m_press->scroller.get()) {
        const QPointF moved = point - m_press->start;
        // The distance is the sum of both axes: with a threshold of 10, 6 across and 5 down start
        // a drag. Until then the press can still end as a click.
        if (!m_press->dragging &&
            moved.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
            m_press->dragging = true;
            m_mirror.setPressed(ui::ObjectId::None);
            ui::beginDrag(*scroller);
            // Set back to the start so that the first step covers the whole way moved so far.
            // Otherwise the content would lag behind the finger by the threshold.
            m_press->last = m_press->start;
        }
        if (m_press->dragging) {
            const QPointF step = point - m_press->last;
            ui::drag(*scroller, float(step.x()), float(step.y()));
        }
    }
    m_press->last = point;
    requestFrame();
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!m_press || m_scene == nullptr) {
        m_press.reset();
        return;
    }
    // Copied and cleared before anything is carried out: a click may lead to setScene, which
    // resets m_press, and the code below still needs the values.
    const Press press = *m_press;
    m_press.reset();
    m_mirror.setPressed(ui::ObjectId::None);
    const QPointF point = event->position();
    if (m_popup.isOpen()) {
        const int row = m_popup.rowAt(point);
        // A row is chosen only when press and release fall on the same one; -1, for no row, never
        // matches.
        if (row >= 0 && row == press.popupRow) {
            m_popup.choose(row);
        }
    } else if (press.dragging) {
        if (ui::SceneObject* scroller = press.scroller.get()) {
            ui::endDrag(*scroller);
        }
    } else if (ui::SceneObject* control = press.target.get();
               control != nullptr && !press.sliding && contains(*control, point)) {
        // Reached only without a drag or a slide, and with the release still within the control's
        // reach, so sliding off a button cancels it. The point lets a field place its caret.
        activate(*control, point);
    }
    requestFrame();
}

// The grab was taken away, so the press ends without activating anything. A drag under way is
// still closed, so that each beginDrag gets its endDrag while the scroller exists.
void SceneView::mouseUngrabEvent() {
    if (m_press && m_press->dragging) {
        if (ui::SceneObject* scroller = m_press->scroller.get()) {
            ui::endDrag(*scroller);
        }
    }
    m_press.reset();
    m_mirror.setPressed(ui::ObjectId::None);
    requestFrame();
}

void SceneView::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (m_scene == nullptr) {
        return;
    }
    // Exact pixels are used where the device reports them. Otherwise angleDelta counts 120 to a
    // notch: 120 gives 48 pixels, and a fine wheel's 30 gives 12.
    const QPointF turned = !event->pixelDelta().isNull()
                               ? QPointF(event->pixelDelta())
                               : QPointF(event->angleDelta()) / 120.0 * wheelStep;
    if (m_popup.isOpen()) {
        m_popup.scroll(-turned.y());
    } else if (ui::SceneObject* scroller =
                   ui::scrollerAbove(m_mirror.objectAt(*m_scene, toLayer(event->position())))) {
        // Turning the wheel towards oneself shows content further down.
        ui::scrollWheel(*scroller, float(-turned.x()), float(-turned.y()));
    }
    requestFrame();
}

// Serves the press and every move after it. The point is taken into the slider item's own
// coordinates, and x may lie outside the item once the finger has left it.
void SceneView::slideTo(ui::SceneObject& slider, QPointF viewPoint) {
    const QQuickItem* item = m_mirror.itemOf(slider.id());
    // Without an item or a width there is no track to measure against, so the value stays.
    if (item == nullptr || item->width() <= 0) {
        return;
    }
    const qreal x = item->mapFromItem(this, viewPoint).x();
    if (const auto value =
            ui::sliderValueAt(slider, float(x), float(item->width()), float(item->height()))) {
        ui::moveSlider(slider, *value);
    }
}

} // namespace frontend
