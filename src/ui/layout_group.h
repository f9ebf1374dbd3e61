#pragma once

#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/layout_params.h"

namespace ui {

// Stacks the shown children of its object in a row or a column, so that lists of cloned rows
// arrange themselves.
class LayoutGroup : public Element {
public:
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    // Space kept free inside the group's edges.
    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding);
    // Space between neighbouring children.
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    // Where the children sit when they leave space free, per axis.
    Align childAlignmentHorizontal() const { return alignHorizontal_; }
    Align childAlignmentVertical() const { return alignVertical_; }
    void setChildAlignment(Align horizontal, Align vertical);
    // How the children's widths and heights are set.
    ChildSizing childWidth() const { return childWidth_; }
    ChildSizing childHeight() const { return childHeight_; }
    void setChildSizing(ChildSizing width, ChildSizing height);

private:
    Direction direction_ = Direction::Vertical;
    Padding padding_;
    float spacing_ = 0;
    Align alignHorizontal_ = Align::Start;
    Align alignVertical_ = Align::Start;
    ChildSizing childWidth_ = ChildSizing::Fixed;
    ChildSizing childHeight_ = ChildSizing::Fixed;
};

} // namespace ui
