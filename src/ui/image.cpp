/*
 * Sets how an image is drawn, storing and recording only values that differ. Each setter reports
 * through changed() rather than layoutChanged(), so a new picture or edge width is recorded as a
 * matter of drawing, not of sizes and positions.
 */
#include "ui/image.h"

#include <utility>

namespace ui {

void Image::setColor(Color color) {
    if (color_ != color) {
        color_ = color;
        changed();
    }
}

void Image::setPicture(Picture picture) {
    if (picture_ != picture) {
        picture_ = std::move(picture);
        changed();
    }
}

void Image::setDrawMode(DrawMode mode) {
    if (drawMode_ != mode) {
        drawMode_ = mode;
        changed();
    }
}

void Image::setCornerRadius(float radius) {
    if (cornerRadius_ != radius) {
        cornerRadius_ = radius;
        changed();
    }
}

void Image::setEdge(Edge edge) {
    if (edge_ != edge) {
        edge_ = edge;
        changed();
    }
}

void Image::setShadow(Shadow shadow) {
    if (shadow_ != shadow) {
        shadow_ = shadow;
        changed();
    }
}

} // namespace ui
