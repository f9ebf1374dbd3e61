#pragma once

#include "frontend/rich_text.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QTextLayout>
#include <memory>

namespace frontend {

// A label's text, laid out over the item's width with the line breaking the text metrics measure
// (text_geometry.h) and drawn through QPainter from the glyphs' outlines. Made from C++ alone, so
// that the first frame needs no QML engine. The text is laid out and painted into a picture once
// per change, before the frame that shows it, and each frame copies that picture; glyphs that
// reach past the lines' box (an italic's overhang, a mark above a capital) are drawn as well.
class TextView final : public QQuickItem {
public:
    explicit TextView(QQuickItem* parent = nullptr);

    // The setters change nothing shown before the next frame, which lays the text out once.
    void setText(FormattedText text);
    void setFont(const QFont& font);
    void setColour(const QColor& colour);
    void setAlignment(Qt::Alignment horizontal, Qt::Alignment vertical);
    void setWraps(bool wraps);
    // Whether the text keeps its picture: one far from the window lets it go, and is painted
    // again, the same, when it comes near.
    void setPainted(bool painted);

    // Where the laid-out lines stand in the item: from the first line's top to the last line's
    // bottom, from the leftmost line's start to the rightmost line's end.
    QRectF contentRect() const;

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void changed();
    void layOut() const;
    void paint();

    FormattedText m_text;
    QFont m_font;
    QColor m_colour = Qt::black;
    Qt::Alignment m_horizontal = Qt::AlignLeft;
    Qt::Alignment m_vertical = Qt::AlignTop;
    bool m_wraps = false;
    bool m_painted = true;

    // Laid out when first asked for after a change.
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QRectF m_content;
    mutable qreal m_top = 0;
    // What the next frame shows, where, in logical pixels, and whether the node has it yet.
    QImage m_picture;
    QRectF m_pictureArea;
    bool m_pictureChanged = false;
};

} // namespace frontend
