#pragma once

#include <QColor>
#include <private/qquickrectangle_p.h>

namespace frontend {

// A rounded rectangle of one colour, with an optional edge along its inside: an image without a
// picture, an image's shadow, the pressed look. Qt Quick's own rectangle, made
// without the QML engine, so that the first frame waits neither for the engine nor for its import
// of Qt Quick; it is smoothed only where it has corners to round.
class PlainRect final : public QQuickRectangle {
    Q_OBJECT
    Q_PROPERTY(QColor edgeColour MEMBER m_edgeColour WRITE setEdgeColour)
    Q_PROPERTY(qreal edgeWidth MEMBER m_edgeWidth WRITE setEdgeWidth)

public:
    explicit PlainRect(QQuickItem* parent = nullptr);

    void setEdgeColour(const QColor& colour);
    void setEdgeWidth(qreal width);

private:
    QColor m_edgeColour = Qt::transparent;
    qreal m_edgeWidth = 0;
};

} // namespace frontend
