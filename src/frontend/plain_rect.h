#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace frontend {

// A rectangle of one colour, rounded or not, with an optional edge along its inside: an image
// without a picture, an image's shadow, the pressed look, a scroll bar. Made from C++ alone, so
// that the first frame needs no QML engine. A square rectangle without an edge is a rectangle
// node; any other is painted once, smoothed where it has corners to round, into a picture that
// each frame then copies, and painted again only when it changes.
class PlainRect final : public QQuickItem {
public:
    explicit PlainRect(QQuickItem* parent = nullptr);

    void setColour(const QColor& colour);
    void setRadius(qreal radius);
    void setEdge(const QColor& colour, qreal width);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool isSquareFill() const;
    // The rounded corners and the edge, at the item's size in device pixels.
    QImage painted(qreal devicePixelRatio) const;
    void changed();

    QColor m_colour = Qt::white;
    qreal m_radius = 0;
    QColor m_edgeColour = Qt::transparent;
    qreal m_edgeWidth = 0;
    // What the node shows was painted for another colour, radius or edge.
    bool m_lookChanged = true;
    bool m_nodePainted = false;
    QSizeF m_paintedSize;
};

} // namespace frontend
