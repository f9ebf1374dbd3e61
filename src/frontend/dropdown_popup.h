#pragma once

#include "ui/ref.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <optional>

class QKeyEvent;

namespace ui {
class SceneObject;
}

namespace frontend {

class SceneMirror;
class Visuals;

// The open list of a dropdown, drawn on a layer above the scene that covers the whole view:
// placed below its box or above it, whichever has room, scrolled by drags, the wheel and the
// arrow keys, and closed when its dropdown goes. Points are in the layer's coordinates.
class DropdownPopup {
public:
    // A row is at least this many logical pixels high, a finger's reach.
    DropdownPopup(Visuals& visuals, SceneMirror& mirror, QQuickItem& layer, qreal leastRowHeight);
    ~DropdownPopup();
    DropdownPopup(const DropdownPopup&) = delete;
    DropdownPopup& operator=(const DropdownPopup&) = delete;

    bool isOpen() const { return m_open.has_value(); }
    // Opens the list of `dropdown`, its chosen option highlighted and in view.
    void open(ui::SceneObject& dropdown);
    void close();
    // Follows the dropdown's box; closes the list when the box is no longer shown.
    void layout();
    // True when `point` is on the open list.
    bool contains(QPointF point) const;
    // The option row at `point`, or -1.
    int rowAt(QPointF point) const;
    // Moves the list's content by `dy` pixels, positive to show later options.
    void scroll(qreal dy);
    // Handles a key while the list is open; false when the key should go on to the view.
    bool key(const QKeyEvent& event);
    // Closes the list and chooses option `row` of its dropdown (none when -1).
    void choose(int row);

private:
    struct Open {
        ui::Ref dropdown;
        QPointer<QQuickItem> item;
        qreal rowHeight = 0;
        // The widest option with its padding and border: the list is at least this wide.
        qreal fullWidth = 0;
        qreal scroll = 0;
        int highlighted = -1;
    };

    int optionCount() const;

    Visuals& m_visuals;
    SceneMirror& m_mirror;
    QQuickItem& m_layer;
    qreal m_leastRowHeight;
    std::optional<Open> m_open;
};

} // namespace frontend
