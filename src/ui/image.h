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
    Color color() const { return m_color; }
    void setColor(Color color);
    // The picture drawn, or an empty Picture.
    const Picture& picture() const { return m_picture; }
    void setPicture(Picture picture);
    // How the picture fills the rectangle.
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode);
    // The radius of the rounded corners, in layout units.
    float cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(float radius);
    const Edge& edge() const { return m_edge; }
    void setEdge(Edge edge);
    const Shadow& shadow() const { return m_shadow; }
    void setShadow(Shadow shadow);

private:
    Color m_color;
    Picture m_picture;
    DrawMode m_drawMode = DrawMode::Stretched;
    float m_cornerRadius = 0;
    Edge m_edge;
    Shadow m_shadow;
};

} // namespace ui
