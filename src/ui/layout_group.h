#pragma once

#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/layout_params.h"

namespace ui {

// Stacks the shown children of its object in a row or a column, so that lists of cloned rows
// arrange themselves.
class LayoutGroup : public Element {
public:
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    // Space kept free inside the group's edges.
    const Padding& padding() const { return m_padding; }
    void setPadding(Padding padding);
    // Space between neighbouring children.
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing);
    // Where the children sit when they leave space free, per axis.
    Align childAlignmentHorizontal() const { return m_alignHorizontal; }
    Align childAlignmentVertical() const { return m_alignVertical; }
    void setChildAlignment(Align horizontal, Align vertical);
    // How the children's widths and heights are set.
    ChildSizing childWidth() const { return m_childWidth; }
    ChildSizing childHeight() const { return m_childHeight; }
    void setChildSizing(ChildSizing width, ChildSizing height);

private:
    Direction m_direction = Direction::Vertical;
    Padding m_padding;
    float m_spacing = 0;
    Align m_alignHorizontal = Align::Start;
    Align m_alignVertical = Align::Start;
    ChildSizing m_childWidth = ChildSizing::Fixed;
    ChildSizing m_childHeight = ChildSizing::Fixed;
};

} // namespace ui
