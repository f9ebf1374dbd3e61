/*
 * Keeps the edge's colour and width for the properties and passes each change on to the border of
 * QQuickRectangle, which the constructor first sets to a transparent edge of width 0.
 */
#include "frontend/plain_rect.h"

namespace frontend {

PlainRect::PlainRect(QQuickItem* parent) : QQuickRectangle(parent) {
    border()->setColor(m_edgeColour);
    border()->setWidth(m_edgeWidth);
    connect(this, &QQuickRectangle::radiusChanged, this, [this] { setAntialiasing(radius() > 0); });
}

void PlainRect::setEdgeColour(const QColor& colour) {
    m_edgeColour = colour;
    border()->setColor(colour);
}

void PlainRect::setEdgeWidth(qreal width) {
    m_edgeWidth = width;
    border()->setWidth(width);
}

} // namespace frontend
