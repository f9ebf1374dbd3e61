#include "frontend/plain_rect.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <algorithm>
#include <cmath>

namespace frontend {

PlainRect::PlainRect(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void PlainRect::changed() {
    m_lookChanged = true;
    update();
}

void PlainRect::setColour(const QColor& colour) {
    if (colour != m_colour) {
        m_colour = colour;
        changed();
    }
}

void PlainRect::setRadius(qreal radius) {
    if (radius != m_radius) {
        m_radius = radius;
        changed();
    }
}

void PlainRect::setEdge(const QColor& colour, qreal width) {
    if (colour != m_edgeColour || width != m_edgeWidth) {
        m_edgeColour = colour;
        m_edgeWidth = width;
        changed();
    }
}

bool PlainRect::isSquareFill() const {
    return m_radius <= 0 && (m_edgeWidth <= 0 || m_edgeColour.alpha() == 0);
}

QImage PlainRect::painted(qreal devicePixelRatio) const {
    const QSize pixels(std::max(1, int(std::ceil(width() * devicePixelRatio))),
                       std::max(1, int(std::ceil(height() * devicePixelRatio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, m_radius > 0);
    painter.setPen(Qt::NoPen);
    const auto rounded = [](const QRectF& area, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(area, radius, radius);
        return path;
    };
    const QRectF outer = boundingRect();
    const qreal radius = std::min({m_radius, outer.width() / 2, outer.height() / 2});
    const qreal edge = std::clamp(m_edgeWidth, 0.0, std::min(outer.width(), outer.height()) / 2);
    if (edge > 0 && m_edgeColour.alpha() > 0) {
        painter.fillPath(rounded(outer, radius), m_edgeColour);
        // The inside replaces the edge beneath it rather than blending over it: a translucent
        // colour shows what lies behind the item, not the edge.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.fillPath(
        rounded(outer.adjusted(edge, edge, -edge, -edge), std::max(0.0, radius - edge)), m_colour);
    return image;
}

QSGNode* PlainRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (width() <= 0 || height() <= 0 || (m_colour.alpha() == 0 && isSquareFill())) {
        delete old;
        return nullptr;
    }
    const bool paint = !isSquareFill();
    if (old != nullptr && paint != m_nodePainted) {
        delete old;
        old = nullptr;
    }
    m_nodePainted = paint;
    if (!paint) {
        auto* node =
            old != nullptr ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(m_colour);
        return node;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_lookChanged = true;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (m_lookChanged || m_paintedSize != size()) {
        const QImage image = painted(ratio);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
        m_paintedSize = size();
        m_lookChanged = false;
    }
    node->setRect(boundingRect());
    node->setFiltering(ratio != 1.0 ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace frontend
