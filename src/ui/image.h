#pragma once

#include "ui/color.h"
#include "ui/element.h"
#include "ui/picture.h"

namespace ui {

// A line drawn along the inside of an image's rounded rectangle.
struct Edge {
    Color colour;
    float width = 0; // layout units; 0 draws none
    bool operator==(const Edge&) const = default;
};

// The rounded rectangle's shape repeated beneath it, moved down by `depth`: the image seems to lie
// above the page.
struct Shadow {
    Color colour;
    float depth = 0; // layout units; 0 draws none
    bool operator==(const Shadow&) const = default;
};

// A coloured rectangle, optionally showing a picture in one of the drawing modes, with an
// optional edge and shadow.
class Image : public Element {
public:
    // The tint colour (the colour itself when there is no picture).
    Color color() const { return color_; }
    void setColor(Color color);
    // The picture drawn, or an empty Picture.
    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    // How the picture fills the rectangle.
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode);
    // The radius of the rounded corners, in layout units.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius);
    const Edge& edge() const { return edge_; }
    void setEdge(Edge edge);
    const Shadow& shadow() const { return shadow_; }
    void setShadow(Shadow shadow);

private:
    Color color_;
    Picture picture_;
    DrawMode drawMode_ = DrawMode::Stretched;
    float cornerRadius_ = 0;
    Edge edge_;
    Shadow shadow_;
};

} // namespace ui
