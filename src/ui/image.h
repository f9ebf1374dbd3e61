#pragma once

#include "ui/color.h"
#include "ui/element.h"
#include "ui/picture.h"

namespace ui {

// A coloured rectangle, optionally showing a picture in one of the drawing modes.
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

private:
    Color color_;
    Picture picture_;
    DrawMode drawMode_ = DrawMode::Stretched;
    float cornerRadius_ = 0;
};

} // namespace ui
