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

std::vector<PlainRect::Slice> PlainRect::slices(qreal length, qreal ratio,
                                                int& pictureLength) const {
    // What a corner takes: the rounding, or the edge where it is wider.
    const int corner = int(std::ceil(std::max(m_radius, m_edgeWidth) * ratio));
    const int whole = std::max(1, int(std::ceil(length * ratio)));
    if (whole <= 2 * corner + 1) {
        pictureLength = whole;
        return {{0, whole, 0, length}};
    }
    // Both ends unscaled, and between them one pixel of the side stretched.
    pictureLength = 2 * corner + 1;
    const qreal end = corner / ratio;
    return {{0, corner, 0, end},
            {corner, 1, end, length - 2 * end},
            {corner + 1, corner, length - end, end}};
}

QImage PlainRect::painted(QSize pixels, QSizeF size, qreal ratio) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, m_radius > 0);
    const auto rounded = [](const QRectF& area, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(area, radius, radius);
        return path;
    };
    const QRectF outer(QPointF(0, 0), size);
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

QSGNode* PlainRect::updateSquare(QSGNode* old) {
    auto* node =
        old != nullptr ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_colour);
    return node;
}

QSGNode* PlainRect::updatePainted(QSGNode* old) {
    const qreal ratio = window()->effectiveDevicePixelRatio();
    int pictureWidth = 0;
    int pictureHeight = 0;
    const std::vector<Slice> across = slices(width(), ratio, pictureWidth);
    const std::vector<Slice> down = slices(height(), ratio, pictureHeight);
    QSGNode* root = old != nullptr ? old : new QSGNode;
    const auto pieces = int(across.size() * down.size());
    if (root->childCount() != pieces) {
        while (QSGNode* piece = root->firstChild()) {
            root->removeChildNode(piece);
            delete piece;
        }
        for (int i = 0; i < pieces; ++i) {
            root->appendChildNode(window()->createImageNode());
        }
        m_lookChanged = true;
    }
    if (m_lookChanged || m_paintedSize != size()) {
        // Where a side is stretched, the picture is as long as the corners and one pixel; where
        // not, as the item.
        const QSizeF paintedSize(across.size() > 1 ? pictureWidth / ratio : width(),
                                 down.size() > 1 ? pictureHeight / ratio : height());
        QSGTexture* texture = window()->createTextureFromImage(
            painted(QSize(pictureWidth, pictureHeight), paintedSize, ratio));
        // The first piece owns the texture, and lets the one it held go when given another.
        for (QSGNode* piece = root->lastChild(); piece != nullptr;
             piece = piece->previousSibling()) {
            auto* image = static_cast<QSGImageNode*>(piece);
            image->setOwnsTexture(piece == root->firstChild());
            image->setTexture(texture);
        }
        m_paintedSize = size();
        m_lookChanged = false;
    }
    // The corners are drawn unscaled and the sides stretched along their length, which keeps
    // one colour: filtering would only blur.
    auto* piece = static_cast<QSGImageNode*>(root->firstChild());
    for (const Slice& row : down) {
        for (const Slice& column : across) {
            piece->setRect(column.at, row.at, column.length, row.length);
            piece->setSourceRect(column.from, row.from, column.pixels, row.pixels);
            piece->setFiltering(QSGTexture::Nearest);
            piece = static_cast<QSGImageNode*>(piece->nextSibling());
        }
    }
    return root;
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
    return paint ? updatePainted(old) : updateSquare(old);
}

} // namespace frontend
