#pragma once

#include <QImage>
#include <QQuickItem>

namespace frontend {

// A picture stretched over the item, drawn by a scene-graph image node: what a QML Image shows
// for an already decoded picture, without making a QML object and going through its loader for
// every picture of a screen. Filtered when the item's `smooth` is on.
class PictureItem final : public QQuickItem {
public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    // Shows `picture` from the next frame on.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QImage m_picture;
    bool m_pictureChanged = false;
};

} // namespace frontend
