/*
 * Shows one dropdown's option list at a time as an item on the layer, with all its state in
 * m_open, which is empty while the list is closed. open() builds and measures the item, then
 * layout() places it, limits the scroll and passes both to the item; scrolling and the arrow keys
 * change m_open and go through layout() again. The dropdown and the item can vanish while the list
 * is open, so both are tested for null at use. The mirror is told which dropdown is open, and None
 * on closing.
 */
#include "frontend/dropdown_popup.h"

#include "frontend/palette_look.h"
#include "frontend/qt_text_metrics.h"
#include "frontend/scene_mirror.h"
#include "frontend/text_geometry.h"
#include "frontend/visuals.h"
#include "ui/input_actions.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_style.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace frontend {

DropdownPopup::DropdownPopup(Visuals& visuals, SceneMirror& mirror, QQuickItem& layer,
                             qreal leastRowHeight)
    : m_visuals(visuals), m_mirror(mirror), m_layer(layer), m_leastRowHeight(leastRowHeight) {}

DropdownPopup::~DropdownPopup() {
    close();
}

void DropdownPopup::open(ui::SceneObject& dropdown) {
    close();
    const QQuickItem* box = m_mirror.itemOf(dropdown.id());
    QQuickItem* item = m_visuals.make(Look::DropdownPopup, m_layer);
    if (box == nullptr || item == nullptr) {
        // The item may exist although the box does not; m_open is not set yet, so close() would
        // never delete it.
        delete item;
        return;
    }
    QStringList options;
    for (const std::string& option : dropdown.dropdown()->options()) {
        options.append(QString::fromStdString(option));
    }
    Open open;
    open.dropdown = dropdown.ref();
    open.item = item;
    open.rowHeight = std::max(m_leastRowHeight, box->height());
    open.highlighted = dropdown.dropdown()->value();
    // The chosen option shows in the middle of the list when the list is longer than the window.
    open.scroll = (open.highlighted + 0.5) * open.rowHeight - m_layer.height() / 2;
    item->setProperty("options", options);
    item->setProperty("current", dropdown.dropdown()->value());
    item->setProperty("rowHeight", open.rowHeight);
    const int fontPixels = dropdownFontPixels(box->height());
    item->setProperty("fontSize", fontPixels);
    // Comes before the width is worked out below, which reads the padding and border width back
    // from the item.
    applyPalette(*item, Look::DropdownPopup, dropdown.scene().palette());
    // Measured in bold, as the chosen option is drawn, so that no option is cut.
    const QFontMetricsF metrics(QtTextMetrics::font(ui::TextStyle{float(fontPixels), true}));
    qreal widest = 0;
    for (const QString& option : options) {
        widest = std::max(widest, metrics.horizontalAdvance(option));
    }
    open.fullWidth = std::ceil(widest) + 2 * item->property("textPadding").toReal() +
                     2 * item->property("borderWidth").toReal();
    // Set before layout(), which does nothing while m_open is empty.
    m_open = open;
    m_mirror.setOpenDropdown(dropdown.id());
    layout();
}

void DropdownPopup::close() {
    if (!m_open) {
        return;
    }
    delete m_open->item;
    m_open.reset();
    m_mirror.setOpenDropdown(ui::ObjectId::None);
}

void DropdownPopup::layout() {
    if (!m_open) {
        return;
    }
    ui::SceneObject* dropdown = m_open->dropdown.get();
    const QQuickItem* box = dropdown != nullptr ? m_mirror.itemOf(dropdown->id()) : nullptr;
    // A null dropdown gives a null box, so testing the box first guards the dereference that
    // follows.
    if (box == nullptr || !box->isVisible() || !dropdown->activeInHierarchy() ||
        m_open->item == nullptr) {
        close();
        return;
    }
    const qreal width = m_layer.width();
    const qreal height = m_layer.height();
    const QRectF anchor = box->mapRectToItem(&m_layer, QRectF(QPointF(0, 0), box->size()));
    const auto rows = static_cast<qreal>(dropdown->dropdown()->options().size());
    // The 2 extra pixels leave one above the first row, which rowAt() subtracts again.
    const qreal full = rows * m_open->rowHeight + 2;
    const qreal margin = 8;
    const qreal below = height - anchor.bottom() - margin;
    const qreal above = anchor.top() - margin;
    const qreal listHeight = std::max<qreal>(0, std::min(full, height - 2 * margin));
    // Below the box if the list fits there, else above, else against the bottom margin. In a layer
    // 600 high with the box from 500 to 540, five rows of 40 make 202: only 52 is free below, so
    // the top is 500 - 202 = 298. Twenty rows are cut to 584 and start at 8.
    qreal top = anchor.bottom();
    if (listHeight > below) {
        top = above >= listHeight ? anchor.top() - listHeight
                                  : std::max(margin, height - margin - listHeight);
    }
    // Also corrects the centring done in open(): for row 0 of height 40 in a layer 600 high it
    // asks for 20 - 300 = -280, which becomes 0.
    m_open->scroll = std::clamp<qreal>(m_open->scroll, 0, std::max<qreal>(0, full - listHeight));
    // As wide as the box, or wider where an option needs it, within the window.
    const qreal listWidth =
        std::max(anchor.width(), std::min(m_open->fullWidth, width - 2 * margin));
    QQuickItem& item = *m_open->item;
    // Moves a list that would pass the right margin to the left: 200 wide at 300 in a layer of
    // 400, it starts at 192. The inner max keeps the clamp's bounds in order when the list is
    // wider than the layer.
    item.setPosition(
        {std::clamp<qreal>(anchor.left(), 0, std::max<qreal>(0, width - listWidth - margin)), top});
    item.setSize({listWidth, listHeight});
    item.setProperty("scrollOffset", m_open->scroll);
    item.setProperty("highlighted", m_open->highlighted);
}

bool DropdownPopup::contains(QPointF point) const {
    const QQuickItem* list = m_open ? m_open->item.data() : nullptr;
    return list != nullptr && list->contains(m_layer.mapToItem(list, point));
}

int DropdownPopup::optionCount() const {
    const ui::SceneObject* dropdown = m_open ? m_open->dropdown.get() : nullptr;
    return dropdown != nullptr ? static_cast<int>(dropdown->dropdown()->options().size()) : 0;
}

// With rows of 40 and a scroll of 60, a point 31 below the list's top gives (31 - 1 + 60) / 40 =
// 2.25, so row 2. Rounding down, not towards zero, makes the pixel above the first row -1 instead
// of row 0.
int DropdownPopup::rowAt(QPointF point) const {
    if (!contains(point)) {
        return -1;
    }
    const QPointF local = m_layer.mapToItem(m_open->item.data(), point);
    const auto row =
        static_cast<int>(std::floor((local.y() - 1 + m_open->scroll) / m_open->rowHeight));
    return row >= 0 && row < optionCount() ? row : -1;
}

void DropdownPopup::scroll(qreal dy) {
    if (!m_open) {
        return;
    }
    m_open->scroll += dy;
    // Limits the new offset at once, so dragging past an end builds up no distance to drag back.
    layout();
}

bool DropdownPopup::key(const QKeyEvent& event) {
    if (!m_open) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event.key() == Qt::Key_Up ? -1 : 1;
        // Stops at the first and last option without wrapping round; with no option highlighted
        // (-1), either arrow goes to row 0.
        m_open->highlighted =
            std::clamp(m_open->highlighted + step, 0, std::max(0, optionCount() - 1));
        const qreal rowTop = m_open->highlighted * m_open->rowHeight;
        const qreal shown = m_open->item != nullptr ? m_open->item->height() : 0;
        // Scrolls just enough to show the whole row. With rows of 40 and 200 shown, row 6 starts
        // at 240 and needs an offset from 80 to 240: 0 becomes 80, 300 becomes 240.
        m_open->scroll =
            std::min(rowTop, std::max(m_open->scroll, rowTop + m_open->rowHeight - shown));
        layout();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_open->highlighted);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        close();
        // Tab closes the list yet still goes on to the view, whereas other unhandled keys are
        // swallowed while it is open.
        return false;
    default:
        return true;
    }
}

void DropdownPopup::choose(int row) {
    // Fetched before close(), which discards the reference along with m_open; the list is thus
    // already closed when the option is chosen.
    ui::SceneObject* dropdown = m_open ? m_open->dropdown.get() : nullptr;
    close();
    if (dropdown != nullptr && row >= 0) {
        ui::chooseOption(*dropdown, row);
    }
}

} // namespace frontend
