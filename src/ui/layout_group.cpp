/*
 * Stores a group's settings; every setter ends in layoutChanged(), even when the new value equals
 * the old one.
 */
#include "ui/layout_group.h"

namespace ui {

void LayoutGroup::setDirection(Direction direction) {
    m_direction = direction;
    layoutChanged();
}

void LayoutGroup::setPadding(Padding padding) {
    m_padding = padding;
    layoutChanged();
}

void LayoutGroup::setSpacing(float spacing) {
    m_spacing = spacing;
    layoutChanged();
}

void LayoutGroup::setChildAlignment(Align horizontal, Align vertical) {
    m_alignHorizontal = horizontal;
    m_alignVertical = vertical;
    // Called once, after both axes are stored, so it never sees half of the pair.
    layoutChanged();
}

void LayoutGroup::setChildSizing(ChildSizing width, ChildSizing height) {
    m_childWidth = width;
    m_childHeight = height;
    layoutChanged();
}

} // namespace ui
