/*
 * Stores how a group arranges its children. Each setter calls layoutChanged after storing and does
 * not compare with the old value, so setting an equal value reports a change as well.
 */
#include "ui/layout_group.h"

namespace ui {

void LayoutGroup::setDirection(Direction direction) {
    direction_ = direction;
    layoutChanged();
}

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    layoutChanged();
}

void LayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    layoutChanged();
}

void LayoutGroup::setChildAlignment(Align horizontal, Align vertical) {
    alignHorizontal_ = horizontal;
    alignVertical_ = vertical;
    layoutChanged();
}

void LayoutGroup::setChildSizing(ChildSizing width, ChildSizing height) {
    childWidth_ = width;
    childHeight_ = height;
    layoutChanged();
}

} // namespace ui
