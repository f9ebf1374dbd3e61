/*
 * Stores how an image looks, each setter reporting a value only when it differs from the one held.
 * They report through changed() and not layoutChanged(), so a new colour, picture, radius, edge or
 * shadow asks for no new layout.
 */
#include "ui/image.h"

#include <utility>

namespace ui {

void Image::setColor(Color color) {
    if (m_color != color) {
        m_color = color;
        changed();
    }
}

void Image::setPicture(Picture picture) {
    if (m_picture != picture) {
        m_picture = std::move(picture);
        changed();
    }
}

void Image::setDrawMode(DrawMode mode) {
    if (m_drawMode != mode) {
        m_drawMode = mode;
        changed();
    }
}

void Image::setCornerRadius(float radius) {
    if (m_cornerRadius != radius) {
        m_cornerRadius = radius;
        changed();
    }
}

void Image::setEdge(Edge edge) {
    if (m_edge != edge) {
        m_edge = edge;
        changed();
    }
}

void Image::setShadow(Shadow shadow) {
    if (m_shadow != shadow) {
        m_shadow = shadow;
        changed();
    }
}

} // namespace ui
