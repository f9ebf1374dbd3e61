#include "frontend/scene_view.h"

#include "frontend/qt_text_metrics.h"
#include "frontend/text_geometry.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/keyboard_focus.h"
#include "ui/keyboard_moves.h"
#include "ui/scene.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <map>

namespace frontend {

namespace {

// A slow frame (the window was covered, the machine busy) does not make animations jump.
constexpr double longestFrame = 0.25;
// Logical pixels a wheel notch scrolls.
constexpr qreal wheelStep = 48;

// The object itself or its nearest ancestor that `has`.
template <class Has>
ui::SceneObject* upwards(ui::SceneObject* object, Has has) {
    for (; object != nullptr; object = object->parent()) {
        if (has(*object)) {
            return object;
        }
    }
    return nullptr;
}

ui::SceneObject* controlAbove(ui::SceneObject* object) {
    return upwards(object, [](const ui::SceneObject& o) { return o.selectable() != nullptr; });
}

ui::SceneObject* scrollerAbove(ui::SceneObject* object) {
    return upwards(object, [](const ui::SceneObject& o) { return o.scrollView() != nullptr; });
}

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

// Moves a slider one step up (+1) or down (-1): one for whole numbers, else a twentieth of its
// range, as a key or a reader's "increase" and "decrease" do.
void stepSlider(ui::SceneObject& control, int direction) {
    const ui::Slider& slider = *control.slider();
    const float step = slider.wholeNumbers() ? 1.0f : (slider.maxValue() - slider.minValue()) / 20;
    ui::moveSlider(control, slider.value() + float(direction) * step);
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace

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
    m_mirror.setAccessActions([this](std::uint64_t id, AccessAction action) {
        ui::SceneObject* control =
            m_scene != nullptr ? m_scene->find(static_cast<ui::ObjectId>(id)) : nullptr;
        if (control != nullptr) {
            accessAction(*control, action);
        }
    });
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
    // Made inside a window, the view saw no change of window while it was being constructed.
    if (window() != nullptr) {
        m_frameConnection =
            connect(window(), &QQuickWindow::afterAnimating, this, &SceneView::onAfterAnimating);
    }
}

SceneView::~SceneView() {
    QAccessible::removeActivationObserver(this);
    m_popup.close();
    m_mirror.clear();
}

void SceneView::accessibilityActiveChanged(bool active) {
    if (active) {
        // Qt Quick finds an item's accessible role through the QML types of Qt Quick, and keeps
        // the first answer it got: asked before they are registered (the first frame makes no
        // QML engine), every item would be an unnamed filler for good. They are registered now,
        // before the reader asks anything.
        m_visuals->load(Look::ControlAccess);
    }
    m_mirror.setDescribeControls(active);
    requestFrame();
}

void SceneView::accessAction(ui::SceneObject& control, AccessAction action) {
    // Asked to focus a control, Qt gives its accessible item the keys: they come back to the view.
    forceActiveFocus(Qt::OtherFocusReason);
    const ui::Slider* slider = control.slider();
    if (action == AccessAction::Focus || (action == AccessAction::Press && control.input())) {
        if (ui::operable(control)) {
            giveFocus(control);
            ui::scrollIntoView(control);
        }
    } else if (action == AccessAction::Press || slider == nullptr) {
        activate(control, std::nullopt);
    } else {
        stepSlider(control, action == AccessAction::Increase ? 1 : -1);
    }
    requestFrame();
}

void SceneView::setScene(ui::Scene* scene) {
    m_visuals->answerLoader();
    m_popup.close();
    m_press.reset();
    m_mirror.clear();
    m_focusFollower = {};
    m_scene = scene;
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

void SceneView::requestFrame() {
    if (window() != nullptr) {
        window()->update();
    }
}

void SceneView::runFrame(double seconds) {
    if (m_scene == nullptr) {
        return;
    }
    m_visuals->answerLoader();
    m_scene->advance(seconds);
    if (m_scene == nullptr) {
        return; // the frame replaced the scene
    }
    m_focusFollower.follow(*m_scene);
    m_popup.layout();
    m_mirror.sync(*m_scene);
    if (m_frameListener) {
        m_frameListener();
    }
}

void SceneView::onAfterAnimating() {
    if (m_scene == nullptr) {
        return;
    }
    const qint64 now = m_clock.elapsed();
    const double seconds =
        m_lastFrame < 0 ? 0.0 : std::min(longestFrame, double(now - m_lastFrame) / 1000.0);
    const std::uint64_t before = m_scene->revision();
    const ui::Scene* shown = m_scene;
    runFrame(seconds);
    // Frames go on while the scene has work of its own (animations, gliding content, waiting
    // routines), even when this frame changed nothing: after an idle spell a frame runs with no
    // time, and an animation that started before it, at the scene's load or in an input event,
    // moves only at the frames after it. Then they stop until input or a request arrives.
    const bool moving = m_scene != nullptr && (m_scene != shown || m_scene->revision() != before ||
                                               m_scene->moving() || (m_press && m_press->dragging));
    m_lastFrame = moving ? now : -1;
    if (moving) {
        requestFrame();
    }
}

void SceneView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        disconnect(m_frameConnection);
        if (value.window != nullptr) {
            m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this,
                                        &SceneView::onAfterAnimating);
        }
    }
    QQuickItem::itemChange(change, value);
}

void SceneView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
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

bool SceneView::contains(const ui::SceneObject& object, QPointF viewPoint) const {
    const QQuickItem* item = m_mirror.itemOf(object.id());
    if (item == nullptr || !item->isVisible()) {
        return false;
    }
    // Small controls answer within a finger's reach of their middle.
    QRectF area = item->mapRectToItem(this, QRectF(QPointF(0, 0), item->size()));
    const qreal growX = std::max<qreal>(0, (touchTarget - area.width()) / 2);
    const qreal growY = std::max<qreal>(0, (touchTarget - area.height()) / 2);
    area.adjust(-growX, -growY, growX, growY);
    return area.contains(viewPoint);
}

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
        const qreal distance = QLineF(mapFromScene(*centre), viewPoint).length();
        if (nearest == nullptr || distance < best) {
            nearest = control;
            best = distance;
        }
    }
    return nearest;
}

ui::SceneObject* SceneView::controlAt(QPointF viewPoint) const {
    ui::SceneObject* control = controlAbove(m_mirror.objectAt(*m_scene, toLayer(viewPoint)));
    return control != nullptr ? control : nearestTarget(viewPoint);
}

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
    ui::SceneObject* scroller = scrollerAbove(m_mirror.objectAt(*m_scene, toLayer(point)));
    if (control != nullptr) {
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
        m_popup.scroll(m_press->last.y() - point.y());
        m_press->popupRow = -1;
    } else if (m_press->sliding) {
        if (ui::SceneObject* slider = m_press->target.get()) {
            slideTo(*slider, point);
        }
    } else if (ui::SceneObject* scroller = m_press->scroller.get()) {
        const QPointF moved = point - m_press->start;
        if (!m_press->dragging &&
            moved.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
            m_press->dragging = true;
            m_mirror.setPressed(ui::ObjectId::None);
            ui::beginDrag(*scroller);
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
    const Press press = *m_press;
    m_press.reset();
    m_mirror.setPressed(ui::ObjectId::None);
    const QPointF point = event->position();
    if (m_popup.isOpen()) {
        const int row = m_popup.rowAt(point);
        if (row >= 0 && row == press.popupRow) {
            m_popup.choose(row);
        }
    } else if (press.dragging) {
        if (ui::SceneObject* scroller = press.scroller.get()) {
            ui::endDrag(*scroller);
        }
    } else if (ui::SceneObject* control = press.target.get();
               control != nullptr && !press.sliding && contains(*control, point)) {
        activate(*control, point);
    }
    requestFrame();
}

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
    const QPointF turned = !event->pixelDelta().isNull()
                               ? QPointF(event->pixelDelta())
                               : QPointF(event->angleDelta()) / 120.0 * wheelStep;
    if (m_popup.isOpen()) {
        m_popup.scroll(-turned.y());
    } else if (ui::SceneObject* scroller =
                   scrollerAbove(m_mirror.objectAt(*m_scene, toLayer(event->position())))) {
        // Turning the wheel towards oneself shows content further down.
        ui::scrollWheel(*scroller, float(-turned.x()), float(-turned.y()));
    }
    requestFrame();
}

void SceneView::slideTo(ui::SceneObject& slider, QPointF viewPoint) {
    const QQuickItem* item = m_mirror.itemOf(slider.id());
    const ui::Slider* element = slider.slider();
    if (item == nullptr || element == nullptr || item->width() <= 0) {
        return;
    }
    // The handle's centre travels between half a handle from either end, as the look draws it.
    const qreal handle = std::min<qreal>(item->height(), 28);
    const qreal travel = std::max<qreal>(1, item->width() - handle);
    const qreal along = (item->mapFromItem(this, viewPoint).x() - handle / 2) / travel;
    const qreal position = std::clamp<qreal>(along, 0, 1);
    ui::moveSlider(slider, element->minValue() +
                               float(position) * (element->maxValue() - element->minValue()));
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
    } else if (ui::InputField* input = control.input(); input != nullptr && viewPoint) {
        const ui::SceneObject* shown = input->textComponent().get();
        const QQuickItem* textItem = shown != nullptr ? m_mirror.itemOf(shown->id()) : nullptr;
        const ui::Label* label = nullptr;
        if (shown != nullptr) {
            label = shown->text() != nullptr ? static_cast<const ui::Label*>(shown->text())
                                             : shown->richText();
        }
        if (label != nullptr && textItem != nullptr) {
            const TextGeometry geometry(*label, textItem->size());
            ui::moveCaret(control, geometry.positionAt(textItem->mapFromItem(this, *viewPoint)));
        }
    }
}

void SceneView::giveFocus(ui::SceneObject& control) {
    ui::focus(control);
    // The on-screen keyboard of a phone follows the focus, with digits for numeric fields.
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    keyboard->update(Qt::ImEnabled | Qt::ImHints);
    const ui::InputField* input = control.input();
    if (input != nullptr && !input->readOnly()) {
        keyboard->show();
    } else {
        keyboard->hide();
    }
}

void SceneView::moveFocus(ui::FocusStep step) {
    if (ui::SceneObject* target = ui::focusStepTarget(*m_scene, step)) {
        giveFocus(*target);
        ui::scrollIntoView(*target);
        m_mirror.setFocusRingShown(true);
    }
}

bool SceneView::moveKey(int key) {
    static const std::map<int, ui::MoveKey> keys{
        {Qt::Key_Left, ui::MoveKey::Left},     {Qt::Key_Right, ui::MoveKey::Right},
        {Qt::Key_Up, ui::MoveKey::Up},         {Qt::Key_Down, ui::MoveKey::Down},
        {Qt::Key_PageUp, ui::MoveKey::PageUp}, {Qt::Key_PageDown, ui::MoveKey::PageDown},
        {Qt::Key_Home, ui::MoveKey::Home},     {Qt::Key_End, ui::MoveKey::End}};
    const auto found = keys.find(key);
    const ui::SceneObject* before = m_scene->focused();
    if (found == keys.end() || !ui::moveByKey(*m_scene, found->second)) {
        return false;
    }
    if (m_scene->focused() != before) {
        m_mirror.setFocusRingShown(true);
    }
    return true;
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    if (m_scene == nullptr) {
        event->ignore();
        return;
    }
    event->accept();
    requestFrame();
    if (m_popup.isOpen() && m_popup.key(*event)) {
        return;
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier)) {
        moveFocus(ui::FocusStep::Next);
        return;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
        moveFocus(ui::FocusStep::Previous);
        return;
    }
    if (key == Qt::Key_Escape || (key == Qt::Key_Left && (modifiers & Qt::AltModifier))) {
        ui::pressBackAction(*m_scene);
        return;
    }
    if (ui::SceneObject* focused = ui::keyTarget(*m_scene);
        focused != nullptr && controlKey(*focused, *event)) {
        return;
    }
    if (!moveKey(key)) {
        event->ignore();
    }
}

bool SceneView::controlKey(ui::SceneObject& focused, QKeyEvent& event) {
    const int key = event.key();
    if (focused.input() != nullptr && editKey(focused, event)) {
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focused.input() != nullptr) {
        ui::finishEditing(focused);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        m_mirror.setFocusRingShown(true);
        activate(focused, std::nullopt);
        return true;
    }
    if (focused.slider() != nullptr) {
        if (key == Qt::Key_Left || key == Qt::Key_Down) {
            stepSlider(focused, -1);
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Up) {
            stepSlider(focused, 1);
            return true;
        }
    }
    return false;
}

bool SceneView::editKey(ui::SceneObject& field, QKeyEvent& event) {
    const bool extend = event.modifiers() & Qt::ShiftModifier;
    if (event.matches(QKeySequence::Paste)) {
        ui::typeText(field, utf8(QGuiApplication::clipboard()->text()));
    } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
        if (field.input()->hasSelection()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(ui::selectedText(field)));
            if (event.matches(QKeySequence::Cut)) {
                ui::eraseBackward(field);
            }
        }
    } else if (event.matches(QKeySequence::SelectAll)) {
        ui::selectAll(field);
    } else if (event.key() == Qt::Key_Backspace) {
        ui::eraseBackward(field);
    } else if (event.key() == Qt::Key_Delete) {
        ui::eraseForward(field);
    } else if (event.key() == Qt::Key_Left) {
        ui::stepCaret(field, ui::CaretStep::PreviousCharacter, extend);
    } else if (event.key() == Qt::Key_Right) {
        ui::stepCaret(field, ui::CaretStep::NextCharacter, extend);
    } else if (event.key() == Qt::Key_Home) {
        ui::stepCaret(field, ui::CaretStep::Start, extend);
    } else if (event.key() == Qt::Key_End) {
        ui::stepCaret(field, ui::CaretStep::End, extend);
    } else {
        const QString text = event.text();
        const bool printable =
            !text.isEmpty() &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) &&
            !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (!printable) {
            return false;
        }
        ui::typeText(field, utf8(text));
    }
    return true;
}

void SceneView::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    ui::SceneObject* focused = m_scene != nullptr ? m_scene->focused() : nullptr;
    if (focused != nullptr && focused->input() != nullptr && !event->commitString().isEmpty()) {
        ui::typeText(*focused, utf8(event->commitString()));
        requestFrame();
    }
}

QVariant SceneView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const ui::SceneObject* focused = m_scene != nullptr ? m_scene->focused() : nullptr;
    const ui::InputField* input = focused != nullptr ? focused->input() : nullptr;
    switch (query) {
    case Qt::ImEnabled:
        return input != nullptr && !input->readOnly() && input->interactable();
    case Qt::ImHints:
        if (input == nullptr) {
            return int(Qt::ImhNone);
        }
        switch (input->contentType()) {
        case ui::ContentType::Integer:
            return int(Qt::ImhDigitsOnly);
        case ui::ContentType::Decimal:
            return int(Qt::ImhFormattedNumbersOnly);
        case ui::ContentType::Standard:
            break;
        }
        return int(Qt::ImhNone);
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

} // namespace frontend
