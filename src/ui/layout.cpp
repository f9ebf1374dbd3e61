/*
 * Gives shown objects a rectangle in their parent's space, with y growing downwards. Measuring
 * comes first: the preferred, own and measure methods call each other down the tree to work out
 * sizes without writing rectangles. Arranging then writes them from the top down, lining up the
 * children of an enabled layout group in a row or column and placing others by their anchors. It
 * goes below a child only where its size changed or the child needs it. A column that only gained
 * rows at its top reuses the total height recorded on the object.
 */
#include "ui/layout.h"

#include "ui/scene_object.h"
#include "ui/text_metrics.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace ui {

namespace {

const Label* labelOf(const SceneObject& object) {
    if (const TextLabel* label = object.text(); label != nullptr && label->enabled()) {
        return label;
    }
    if (const RichTextLabel* label = object.richText(); label != nullptr && label->enabled()) {
        return label;
    }
    return nullptr;
}

// A disabled group counts as none, so the object's children are placed by their anchors instead.
const LayoutGroup* groupOf(const SceneObject& object) {
    const LayoutGroup* group = object.layoutGroup();
    return group != nullptr && group->enabled() ? group : nullptr;
}

// Whether the children of `group` keep their places when rows are added on top, except for one
// offset: a column from the top whose children's heights depend on nothing but themselves.
bool stacksIndependently(const LayoutGroup& group) {
    // Centre or end alignment ties the start to the free height, and filling or anchored rows
    // share that height, so a recorded total wouldn't be enough to place such a column.
    return group.direction() == Direction::Vertical &&
           group.childAlignmentVertical() == Align::Start &&
           (group.childHeight() == ChildSizing::Fixed || group.childHeight() == ChildSizing::Fit);
}

// Filters a copy and leaves the object's own list as it is. Indexes into the result count shown
// children only, so they don't match child(i) after a hidden one.
std::vector<SceneObject*> shownChildren(const SceneObject& object) {
    auto children = object.children();
    std::erase_if(children, [](const SceneObject* c) { return !c->activeSelf(); });
    return children;
}

std::vector<Size> sizesOf(const std::vector<SceneObject*>& objects) {
    std::vector<Size> sizes;
    sizes.reserve(objects.size());
    for (const SceneObject* object : objects) {
        sizes.push_back({object->layoutRect().width, object->layoutRect().height});
    }
    return sizes;
}

float offsetFor(Align align, float freeSpace) {
    switch (align) {
    case Align::Start:
        return 0;
    case Align::Center:
        // Free space may be negative: content 20 too large starts at -10 and sticks out equally on
        // both sides.
        return freeSpace / 2;
    case Align::End:
        return freeSpace;
    }
    return 0;
}

// Where an anchored object goes along one axis of its parent, and how far it extends.
std::pair<float, float> anchor(const AxisAnchoring& a, float parentExtent, float ownExtent) {
    if (a.mode == AnchorMode::Stretch) {
        // Margins wider than the parent leave no room instead of a negative extent. What maxExtent
        // cuts off is split evenly: parent 400, margins 20 and 20 and a maximum of 300 give room
        // 360 and the result {50, 300}.
        const float room = std::max(0.0f, parentExtent - a.marginStart - a.marginEnd);
        const float extent = a.maxExtent ? std::min(room, *a.maxExtent) : room;
        return {a.marginStart + (room - extent) / 2, extent};
    }
    if (a.share) {
        // A share places the object's centre and ignores the margins: 0.25 of 400 with an extent
        // of 60 starts at 100 - 30 = 70.
        return {parentExtent * *a.share - ownExtent / 2, ownExtent};
    }
    switch (a.align) {
    case Align::Start:
        return {a.marginStart, ownExtent};
    case Align::End:
        return {parentExtent - a.marginEnd - ownExtent, ownExtent};
    case Align::Center:
        return {(parentExtent - ownExtent) / 2 + (a.marginStart - a.marginEnd) / 2, ownExtent};
    }
    return {a.marginStart, ownExtent};
}

// Adds the local position (y up) to a rectangle placed by the layout (y down).
Rect offsetBy(Rect rect, const Vec3& localPosition) {
    rect.x += localPosition.x;
    rect.y -= localPosition.y;
    return rect;
}

// The extent of each child along a group's main axis: fixed and fitting children take their own
// or content size, filling ones share what is left of `innerExtent` (or, when measuring without
// one, take their content size). With anchored sizing, the children that `stretches` share what
// the others leave.
std::vector<float> mainExtents(ChildSizing sizing, std::optional<float> innerExtent, float spacing,
                               std::size_t count, const std::function<float(std::size_t)>& content,
                               const std::function<float(std::size_t)>& own,
                               const std::function<bool(std::size_t)>& stretches) {
    std::vector<float> extents(count, 0.0f);
    if (count == 0) {
        return extents;
    }
    const auto fills = [&](std::size_t i) {
        return sizing == ChildSizing::Fill || (sizing == ChildSizing::Anchored && stretches(i));
    };
    float free = innerExtent.value_or(0.0f) - spacing * static_cast<float>(count - 1);
    std::size_t filling = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (fills(i) && innerExtent) {
            ++filling;
        } else {
            // Filling children end up here too when there is no extent to share, and take their
            // content size like fitting ones. The callbacks run only for children whose size is
            // needed, which spares measuring those that get a share.
            extents[i] =
                sizing == ChildSizing::Fixed || (sizing == ChildSizing::Anchored && !fills(i))
                    ? own(i)
                    : content(i);
            free -= extents[i];
        }
    }
    if (filling > 0) {
        // With 300 inside, spacing 10 and three children of which one takes 80, free is 300 - 20 -
        // 80 = 200 and the two filling ones get 100 each. When the others already use up
        // everything, filling ones get 0.
        const float share = std::max(0.0f, free / static_cast<float>(filling));
        for (std::size_t i = 0; i < count; ++i) {
            if (fills(i)) {
                extents[i] = share;
            }
        }
    }
    return extents;
}

// The extent of a child across a group's main axis.
float crossExtent(ChildSizing sizing, std::optional<float> innerExtent,
                  const std::function<float()>& content, const std::function<float()>& own,
                  bool stretches) {
    // Nothing is shared on this axis: a filling child gets the whole inner extent, and without one
    // it falls back to its content size.
    const bool fills =
        sizing == ChildSizing::Fill || (sizing == ChildSizing::Anchored && stretches);
    if (fills && innerExtent) {
        return *innerExtent;
    }
    return sizing == ChildSizing::Fixed || (sizing == ChildSizing::Anchored && !fills) ? own()
                                                                                       : content();
}

float total(const std::vector<float>& extents, float spacing) {
    // No children means no gaps; size() - 1 would wrap round for an empty vector.
    if (extents.empty()) {
        return 0;
    }
    return std::accumulate(extents.begin(), extents.end(), 0.0f) +
           spacing * static_cast<float>(extents.size() - 1);
}

} // namespace

// Parallel vectors: widths[i] and heights[i] belong to children[i], which holds shown children
// only. heights stays empty when measureChildren is told to leave it out.
struct LayoutEngine::ChildSizes {
    std::vector<SceneObject*> children;
    std::vector<float> widths;
    std::vector<float> heights;
};

// Works out widths before heights, because a child's height can depend on its width, as wrapped
// text does. An inner extent of nullopt means there is no room to share out yet, so filling
// children are measured by their content. The object must have a layout group.
LayoutEngine::ChildSizes LayoutEngine::measureChildren(const SceneObject& object,
                                                       std::optional<float> innerWidth,
                                                       std::optional<float> innerHeight,
                                                       bool withHeights) const {
    const LayoutGroup& group = *object.layoutGroup();
    ChildSizes sizes{shownChildren(object), {}, {}};
    const auto& kids = sizes.children;
    const std::size_t n = kids.size();
    const bool vertical = group.direction() == Direction::Vertical;
    const auto stretchesAcross = [&](const SceneObject& child) {
        const auto& anchoring = child.rectTransform().anchoring;
        return (vertical ? anchoring.horizontal : anchoring.vertical).mode == AnchorMode::Stretch;
    };
    const auto stretchesAlong = [&](std::size_t i) {
        const auto& anchoring = kids[i]->rectTransform().anchoring;
        return (vertical ? anchoring.vertical : anchoring.horizontal).mode == AnchorMode::Stretch;
    };
    if (vertical) {
        for (const SceneObject* child : kids) {
            sizes.widths.push_back(columnChildWidth(group, *child, innerWidth));
        }
    } else {
        sizes.widths = mainExtents(
            group.childWidth(), innerWidth, group.spacing(), n,
            [&](std::size_t i) { return preferredWidth(*kids[i]); },
            [&](std::size_t i) { return ownWidth(*kids[i]); }, stretchesAlong);
    }
    if (!withHeights) {
        return sizes;
    }
    if (vertical) {
        sizes.heights = mainExtents(
            group.childHeight(), innerHeight, group.spacing(), n,
            [&](std::size_t i) { return preferredHeight(*kids[i], sizes.widths[i]); },
            [&](std::size_t i) { return ownHeight(*kids[i], sizes.widths[i]); }, stretchesAlong);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            sizes.heights.push_back(crossExtent(
                group.childHeight(), innerHeight,
                [&] { return preferredHeight(*kids[i], sizes.widths[i]); },
                [&] { return ownHeight(*kids[i], sizes.widths[i]); }, stretchesAcross(*kids[i])));
        }
    }
    return sizes;
}

// Shared by the full measurement and measureAddedFirst, so that a row added on top gets the same
// width either way.
float LayoutEngine::columnChildWidth(const LayoutGroup& group, const SceneObject& child,
                                     std::optional<float> innerWidth) const {
    const bool stretches = child.rectTransform().anchoring.horizontal.mode == AnchorMode::Stretch;
    return crossExtent(
        group.childWidth(), innerWidth, [&] { return preferredWidth(child); },
        [&] { return ownWidth(child); }, stretches);
}

// The count from onlyAddedFirst() may include hidden children, hence child(i) and the skip.
// Heights are worked out for fixed and fitting rows; for a group that sizes its rows otherwise the
// result goes unused, since usedAfterAddingFirst turns such a group down.
std::vector<LayoutEngine::AddedFirst> LayoutEngine::measureAddedFirst(const SceneObject& object,
                                                                      float innerWidth) const {
    const LayoutGroup& group = *object.layoutGroup();
    std::vector<AddedFirst> added;
    for (std::size_t i = 0; i < object.onlyAddedFirst(); ++i) {
        SceneObject& child = *object.child(i);
        if (!child.activeSelf()) {
            continue;
        }
        const float width = columnChildWidth(group, child, innerWidth);
        const float height = group.childHeight() == ChildSizing::Fixed
                                 ? ownHeight(child, width)
                                 : preferredHeight(child, width);
        added.push_back({&child, width, height});
    }
    return added;
}

// Returns the column's total height with the new rows, or nullopt when there is no recorded total
// to build on. A record made for another inner width doesn't count, as the old rows could wrap
// differently at this one.
std::optional<float> LayoutEngine::usedAfterAddingFirst(const SceneObject& object,
                                                        const std::vector<AddedFirst>& added,
                                                        float innerWidth) const {
    const LayoutGroup* group = groupOf(object);
    const auto& column = object.arrangedColumn();
    if (group == nullptr || !stacksIndependently(*group) || object.onlyAddedFirst() == 0 ||
        !column || column->innerWidth != innerWidth) {
        return std::nullopt;
    }
    float used = column->used;
    for (std::size_t i = 0; i < added.size(); ++i) {
        // A new row brings one gap with it, except the last one over an empty column. With used
        // 200, 4 rows, spacing 10 and new rows of 30 and 40, the total is 200 + 40 + 50 = 290;
        // over an empty column it is 40 + 40 = 80.
        const bool last = i + 1 == added.size() && column->shown == 0;
        used += added[i].height + (last ? 0.0f : group->spacing());
    }
    return used;
}

// An object that fits its content takes its preferred size, others the size set on them.
// preferredWidth can come back here through measureChildren, so sizes are resolved from the leaves
// up.
float LayoutEngine::ownWidth(const SceneObject& object) const {
    const auto& rect = object.rectTransform();
    return rect.anchoring.horizontal.fitContent ? preferredWidth(object) : rect.size.width;
}

float LayoutEngine::ownHeight(const SceneObject& object, float width) const {
    const auto& rect = object.rectTransform();
    return rect.anchoring.vertical.fitContent ? preferredHeight(object, width) : rect.size.height;
}

// A layout group outranks a label, and an object with neither has its set width. A row needs the
// sum of its children and gaps, a column its widest child. Labels are measured without wrapping.
float LayoutEngine::preferredWidth(const SceneObject& object) const {
    if (const LayoutGroup* group = groupOf(object)) {
        const auto sizes = measureChildren(object, std::nullopt, std::nullopt, false);
        const float content = group->direction() == Direction::Horizontal
                                  ? total(sizes.widths, group->spacing())
                                  : (sizes.widths.empty() ? 0.0f
                                                          : *std::max_element(sizes.widths.begin(),
                                                                              sizes.widths.end()));
        return group->padding().left + group->padding().right + content;
    }
    if (const Label* label = labelOf(object)) {
        return m_metrics.measure(label->text(), label->style(), std::nullopt).width;
    }
    return object.rectTransform().size.width;
}

float LayoutEngine::preferredHeight(const SceneObject& object, float width) const {
    if (const LayoutGroup* group = groupOf(object)) {
        const Padding& pad = group->padding();
        const float innerWidth = std::max(0.0f, width - pad.left - pad.right);
        // With rows only added on top, just those are measured and the recorded total supplies the
        // rest; a nullopt falls through to measuring all shown children.
        if (object.onlyAddedFirst() > 0) {
            const auto used =
                usedAfterAddingFirst(object, measureAddedFirst(object, innerWidth), innerWidth);
            if (used) {
                return pad.top + pad.bottom + *used;
            }
        }
        const auto sizes = measureChildren(object, std::max(0.0f, width - pad.left - pad.right),
                                           std::nullopt, true);
        const float content =
            group->direction() == Direction::Vertical
                ? total(sizes.heights, group->spacing())
                : (sizes.heights.empty()
                       ? 0.0f
                       : *std::max_element(sizes.heights.begin(), sizes.heights.end()));
        return pad.top + pad.bottom + content;
    }
    if (const Label* label = labelOf(object)) {
        const auto wrap = label->wraps() ? std::optional<float>(width) : std::nullopt;
        return m_metrics.measure(label->text(), label->style(), wrap).height;
    }
    return object.rectTransform().size.height;
}

void LayoutEngine::layoutRoot(SceneObject& root, Rect rect) const {
    root.setLayoutRect(rect);
    arrangeChildren(root);
}

// Places one object again after a change. Under a group its size can move its siblings, so the
// whole group is arranged; otherwise its anchors depend on the parent's rectangle alone. The
// parent keeps its rectangle either way, so a change that should resize the parent has to be laid
// out from higher up.
void LayoutEngine::layout(SceneObject& object) const {
    SceneObject* parent = object.parent();
    if (parent == nullptr) {
        arrangeChildren(object);
        return;
    }
    if (groupOf(*parent) != nullptr) {
        const auto siblings = shownChildren(*parent);
        const std::vector<Size> before = sizesOf(siblings);
        arrangeGroup(*parent);
        arrangeChanged(siblings, before);
        return;
    }
    placeAnchored(object, parent->layoutRect());
    arrangeChildren(object);
}

// Tries the short way for rows added on top first. It returns false before placing anything, so
// the full pass still finds the old sizes to compare with.
void LayoutEngine::arrangeChildren(SceneObject& object) const {
    if (placeAddedFirst(object)) {
        object.arranged();
        return;
    }
    object.arranged();
    const auto children = shownChildren(object);
    const std::vector<Size> before = sizesOf(children);
    if (groupOf(object) != nullptr) {
        arrangeGroup(object);
    } else {
        for (SceneObject* child : children) {
            placeAnchored(*child, object.layoutRect());
        }
        object.childrenPlaced(std::nullopt, false);
    }
    arrangeChanged(children, before);
}

void LayoutEngine::arrangeChanged(const std::vector<SceneObject*>& children,
                                  const std::vector<Size>& before) const {
    // What lies under a child depends only on the child's size and on what is under it: a child
    // that only moved, in a long list, keeps its arrangement.
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        const Rect& now = child.layoutRect();
        // needsArrange() is asked as well because something inside a child can change while its
        // size stays the same.
        if (child.needsArrange() || now.width != before[i].width ||
            now.height != before[i].height) {
            arrangeChildren(child);
        }
    }
}

bool LayoutEngine::placeAddedFirst(SceneObject& object) const {
    const LayoutGroup* group = groupOf(object);
    if (group == nullptr || object.onlyAddedFirst() == 0) {
        return false;
    }
    const Padding& pad = group->padding();
    // Has to be worked out as in arrangeGroup: usedAfterAddingFirst compares it exactly with the
    // recorded inner width.
    const float innerWidth = std::max(0.0f, object.layoutRect().width - pad.left - pad.right);
    const auto added = measureAddedFirst(object, innerWidth);
    const auto used = usedAfterAddingFirst(object, added, innerWidth);
    if (!used) {
        return false;
    }
    // What the new rows and their gaps add: 90 when the total goes from 200 to 290, and 0 when the
    // added children are all hidden.
    const float offset = *used - object.arrangedColumn()->used;
    const std::size_t shown = object.arrangedColumn()->shown + added.size();
    // The rows below the new ones keep their sizes and order: they all move by one offset, and
    // what is under them stays as it is. The new rows are placed after it, over it.
    object.moveChildrenDown(offset);
    float cursor = pad.top;
    for (const AddedFirst& row : added) {
        const Rect before = row.child->layoutRect();
        Rect placed{pad.left + offsetFor(group->childAlignmentHorizontal(), innerWidth - row.width),
                    cursor, row.width, row.height};
        cursor += row.height + group->spacing();
        row.child->setLayoutRect(offsetBy(placed, row.child->rectTransform().localPosition));
        arrangeChanged({row.child}, {Size{before.width, before.height}});
    }
    object.childrenPlaced(SceneObject::ArrangedColumn{innerWidth, *used, shown}, true);
    return true;
}

void LayoutEngine::placeAnchored(SceneObject& child, const Rect& parent) const {
    const auto& rect = child.rectTransform();
    const auto [x, width] = anchor(rect.anchoring.horizontal, parent.width, ownWidth(child));
    // A stretched height comes from the parent and the margins, so the content is measured only
    // for a fixed one, and at the width just found.
    const float ownH =
        rect.anchoring.vertical.mode == AnchorMode::Fixed ? ownHeight(child, width) : 0.0f;
    const auto [y, height] = anchor(rect.anchoring.vertical, parent.height, ownH);
    child.setLayoutRect(offsetBy(Rect{x, y, width, height}, rect.localPosition));
}

// Lays the shown children one after another from a cursor that starts where the main-axis
// alignment puts the whole run; on the other axis each child is aligned on its own. Children are
// placed here but not arranged inside, which the callers do afterwards with arrangeChanged.
void LayoutEngine::arrangeGroup(SceneObject& object) const {
    const LayoutGroup& group = *object.layoutGroup();
    const Rect area = object.layoutRect();
    const Padding& pad = group.padding();
    const float innerWidth = std::max(0.0f, area.width - pad.left - pad.right);
    const float innerHeight = std::max(0.0f, area.height - pad.top - pad.bottom);
    const auto sizes = measureChildren(object, innerWidth, innerHeight, true);
    const bool vertical = group.direction() == Direction::Vertical;
    const float used = total(vertical ? sizes.heights : sizes.widths, group.spacing());
    float cursor = vertical
                       ? pad.top + offsetFor(group.childAlignmentVertical(), innerHeight - used)
                       : pad.left + offsetFor(group.childAlignmentHorizontal(), innerWidth - used);
    for (std::size_t i = 0; i < sizes.children.size(); ++i) {
        SceneObject& child = *sizes.children[i];
        const float w = sizes.widths[i];
        const float h = sizes.heights[i];
        Rect placed{0, 0, w, h};
        if (vertical) {
            placed.x = pad.left + offsetFor(group.childAlignmentHorizontal(), innerWidth - w);
            placed.y = cursor;
            cursor += h + group.spacing();
        } else {
            placed.x = cursor;
            placed.y = pad.top + offsetFor(group.childAlignmentVertical(), innerHeight - h);
            cursor += w + group.spacing();
        }
        child.setLayoutRect(offsetBy(placed, child.rectTransform().localPosition));
    }
    // Hands over the total that the next rows added on top can build on. Groups that don't stack
    // independently pass nullopt, which keeps them on the full pass.
    object.childrenPlaced(stacksIndependently(group) ? std::optional(SceneObject::ArrangedColumn{
                                                           innerWidth, used, sizes.children.size()})
                                                     : std::nullopt,
                          false);
}

} // namespace ui
