/*
 * Paints a label's text into an image and shows that image as a scene graph texture. A change
 * drops the layout and requests a polish; the polish lays the text out, paints it and requests an
 * update, in which the image is handed to the node. The layout can also be made earlier, by a
 * caller asking for the content rectangle, and the polish then reuses it.
 */
#include "frontend/text_view.h"

#include "frontend/text_geometry.h"

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace frontend {

TextView::TextView(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

// The layout goes at once, so contentRect() measures the new text even before the next frame.
// Repeated polish requests before a frame merge into one.
void TextView::changed() {
    m_layout.reset();
    polish();
}

void TextView::setText(FormattedText text) {
    if (text != m_text) {
        m_text = std::move(text);
        changed();
    }
}

void TextView::setFont(const QFont& font) {
    if (font != m_font) {
        m_font = font;
        changed();
    }
}

void TextView::setColour(const QColor& colour) {
    if (colour != m_colour) {
        m_colour = colour;
        changed();
    }
}

void TextView::setAlignment(Qt::Alignment horizontal, Qt::Alignment vertical) {
    if (horizontal != m_horizontal || vertical != m_vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
        changed();
    }
}

void TextView::setWraps(bool wraps) {
    if (wraps != m_wraps) {
        m_wraps = wraps;
        changed();
    }
}

void TextView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        changed();
    }
}

void TextView::setPainted(bool painted) {
    if (painted != m_painted) {
        m_painted = painted;
        // The layout stays valid, so contentRect() goes on answering while the picture is gone.
        polish();
    }
}

void TextView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The picture is made in device pixels, so a new ratio needs a new one.
    if (change == ItemDevicePixelRatioHasChanged) {
        changed();
    }
}

void TextView::layOut() const {
    if (m_layout != nullptr) {
        return;
    }
    m_layout = std::make_unique<QTextLayout>(m_text.text, m_font);
    m_layout->setTextOption(lineOption(m_horizontal, m_wraps));
    m_layout->setFormats(m_text.formats);
    const qreal height = layOutLines(*m_layout, width());
    m_top = linesTop(this->height(), height, m_vertical);
    QRectF lines;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        // The natural rectangle covers only the text in the line, while the line itself is as wide
        // as the item.
        lines |= m_layout->lineAt(i).naturalTextRect();
    }
    m_content = lines.translated(0, m_top);
}

QRectF TextView::contentRect() const {
    layOut();
    return m_content;
}

void TextView::updatePolish() {
    paint();
    update();
}

void TextView::paint() {
    layOut();
    // Set before the early return, so that an emptied picture also reaches updatePaintNode(),
    // which then removes the node.
    m_pictureChanged = true;
    if (!m_painted || m_text.text.isEmpty() || m_colour.alpha() == 0 || window() == nullptr) {
        m_picture = QImage();
        return;
    }
    // The lines and what their glyphs cover beyond them (an italic's overhang, a mark above a
    // capital), with a pixel for the smoothed edges; from a whole logical pixel, so that the
    // glyphs stand where they would, drawn straight into the window.
    QRectF lines = m_content;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        for (const QGlyphRun& run : m_layout->lineAt(i).glyphRuns()) {
            lines |= run.boundingRect().translated(0, m_top);
        }
    }
    lines.adjust(-1, -1, 1, 1);
    const QPointF topLeft(std::floor(lines.left()), std::floor(lines.top()));
    // Whole device pixels, so that the picture is drawn unscaled: scaling would blur the glyphs.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // At a ratio of 1.5, lines from 1.3 to 20.6 start at 1 and need 19.6 * 1.5 = 29.4, so 30
    // pixels; the area is then 30 / 1.5 = 20 logical pixels wide, slightly more than the lines.
    const QSize pixels(int(std::ceil((lines.right() - topLeft.x()) * ratio)),
                       int(std::ceil((lines.bottom() - topLeft.y()) * ratio)));
    m_pictureArea = QRectF(topLeft, QSizeF(pixels) / ratio);
    m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that it draws in logical units like the layout.
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.translate(-m_pictureArea.topLeft());
    painter.setPen(m_colour);
    m_layout->draw(&painter, QPointF(0, m_top));
}

QSGNode* TextView::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_pictureChanged) {
        if (m_picture.isNull()) {
            delete node;
            node = nullptr;
        } else {
            if (node == nullptr) {
                node = window()->createImageNode();
                // The node frees its old texture when it is given a new one, and the last one when
                // it is deleted.
                node->setOwnsTexture(true);
            }
            node->setTexture(window()->createTextureFromImage(m_picture));
            // The source is in the texture's own pixels, the target below in logical ones.
            node->setSourceRect(QRectF(QPointF(0, 0), m_picture.size()));
            node->setRect(m_pictureArea);
            node->setFiltering(QSGTexture::Nearest);
            // The texture holds the picture now.
            m_picture = QImage();
        }
        // Has to be cleared along with the picture: otherwise the next update would take the
        // released image for an empty text and delete the node.
        m_pictureChanged = false;
    }
    return node;
}

} // namespace frontend
