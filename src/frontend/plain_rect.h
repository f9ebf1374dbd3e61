#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <vector>

namespace frontend {

// A rectangle of one colour, rounded or not, with an optional edge along its inside: an image
// without a picture, an image's shadow, the pressed look, a scroll bar. Made from C++ alone, so
// that the first frame needs no QML engine. A square rectangle without an edge is a rectangle
// node. Any other is painted once, smoothed where it has corners to round, as a small picture of
// its corners and one row and column of its sides, which nine image nodes stretch over the item
// (the corners unscaled); painted again only when it changes.
class PlainRect final : public QQuickItem {
public:
    explicit PlainRect(QQuickItem* parent = nullptr);

    void setColour(const QColor& colour);
    void setRadius(qreal radius);
    void setEdge(const QColor& colour, qreal width);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    // Which part of the picture is drawn where, along one axis.
    struct Slice {
        int from;
        int pixels;
        qreal at;
        qreal length;
    };

    bool isSquareFill() const;
    void changed();
    // The slices along an axis `length` long in logical pixels, and the picture's pixels along it.
    std::vector<Slice> slices(qreal length, qreal ratio, int& pictureLength) const;
    // The picture of the corners and the sides, `pixels` large, of a rectangle `size` large.
    QImage painted(QSize pixels, QSizeF size, qreal ratio) const;
    QSGNode* updateSquare(QSGNode* old);
    QSGNode* updatePainted(QSGNode* old);

    QColor m_colour = Qt::white;
    qreal m_radius = 0;
    QColor m_edgeColour = Qt::transparent;
    qreal m_edgeWidth = 0;
    // What the nodes show was painted for another colour, radius, edge or size.
    bool m_lookChanged = true;
    bool m_nodePainted = false;
    QSizeF m_paintedSize;
};

} // namespace frontend
