/*
 * Draws a QImage as one textured rectangle: setPicture stores it and raises a flag, and
 * updatePaintNode makes a new texture only when that flag is up, so a mere resize reuses the old
 * one.
 */
#include "frontend/picture_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace frontend {

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void PictureItem::setPicture(const QImage& picture) {
    m_picture = picture;
    m_pictureChanged = true;
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A new node has no texture yet, even if this picture was already uploaded for an earlier
        // node that was deleted.
        m_pictureChanged = true;
    }
    if (m_pictureChanged) {
        node->setTexture(window()->createTextureFromImage(m_picture));
        m_pictureChanged = false;
    }
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(0, 0), m_picture.size()));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace frontend
