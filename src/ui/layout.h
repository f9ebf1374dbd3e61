#pragma once

#include "ui/geometry.h"

#include <optional>
#include <vector>

namespace ui {

class LayoutGroup;
class SceneObject;
class TextMetrics;

// Computes layout rectangles from the objects' anchoring, sizes, layout groups and text. Hidden
// objects are left alone; shown ones are placed by their parent's layout group if it has one,
// otherwise by their own anchoring. The local position is added last, as an offset.
class LayoutEngine {
public:
    explicit LayoutEngine(const TextMetrics& metrics) : m_metrics(metrics) {}

    // Places `object` within its parent's current rectangle (or re-arranges its parent's group)
    // and lays out everything shown under it.
    void layout(SceneObject& object) const;
    // Gives `root` the rectangle `rect` and lays out everything shown under it.
    void layoutRoot(SceneObject& root, Rect rect) const;

    // The width the content of `object` asks for (text unwrapped, a group's children).
    float preferredWidth(const SceneObject& object) const;
    // The height the content of `object` asks for at `width`.
    float preferredHeight(const SceneObject& object, float width) const;

private:
    struct ChildSizes;
    // The sizes of the shown children of a group within an inner area whose extents are unknown
    // while the group itself is measured; heights only when `withHeights`.
    ChildSizes measureChildren(const SceneObject& object, std::optional<float> innerWidth,
                               std::optional<float> innerHeight, bool withHeights) const;
    void arrangeChildren(SceneObject& object) const;
    // Arranges under each of `children` again, unless its size is still its size `before` and
    // nothing under it changed.
    void arrangeChanged(const std::vector<SceneObject*>& children,
                        const std::vector<Size>& before) const;
    // A row of a column, added first since the column was last arranged, and its size.
    struct AddedFirst {
        SceneObject* child;
        float width;
        float height;
    };
    std::vector<AddedFirst> measureAddedFirst(const SceneObject& object, float innerWidth) const;
    // The extent along a column that its children take with the rows `added` on top, when only
    // that changed since its last arrangement at `innerWidth`; nothing when it must be measured.
    std::optional<float> usedAfterAddingFirst(const SceneObject& object,
                                              const std::vector<AddedFirst>& added,
                                              float innerWidth) const;
    // Places rows added on top of a column and moves the others by their extent, when only that
    // changed; false when the column must be arranged in full.
    bool placeAddedFirst(SceneObject& object) const;
    float columnChildWidth(const LayoutGroup& group, const SceneObject& child,
                           std::optional<float> innerWidth) const;
    void placeAnchored(SceneObject& child, const Rect& parent) const;
    void arrangeGroup(SceneObject& object) const;
    float ownWidth(const SceneObject& object) const;
    float ownHeight(const SceneObject& object, float width) const;

    const TextMetrics& m_metrics;
};

} // namespace ui
