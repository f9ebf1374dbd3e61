#pragma once

#include <optional>

namespace ui {

// Where something sits along one axis: at the start (left, top), the middle, or the end.
enum class Align { Start, Center, End };

// How an object's extent along one axis follows its parent.
enum class AnchorMode {
    Fixed,  // its own size, placed by `align` and the margins
    Stretch // the parent's extent minus both margins
};

// The anchoring of an object along one axis within its parent (when no layout group places it).
struct AxisAnchoring {
    AnchorMode mode = AnchorMode::Fixed;
    Align align = Align::Start;
    float marginStart = 0; // left or top
    float marginEnd = 0;   // right or bottom
    // In Fixed mode, the extent follows the content (text or layout group) instead of the size.
    bool fitContent = false;
    // In Fixed mode, when set: the object's middle stands at this share (0 to 1) of the parent's
    // extent instead of where `align` and the margins put it, so it keeps its place on resizes.
    std::optional<float> share;
    friend bool operator==(const AxisAnchoring&, const AxisAnchoring&) = default;
};

// The anchoring on both axes.
struct Anchoring {
    AxisAnchoring horizontal;
    AxisAnchoring vertical;
    friend bool operator==(const Anchoring&, const Anchoring&) = default;
};

// The direction in which a layout group stacks its children.
enum class Direction { Vertical, Horizontal };

// How a layout group sizes its children along one axis.
enum class ChildSizing {
    Fixed, // the child's own size
    Fill,  // across: the group's inner extent; along: an equal share of the space left
    Fit,   // the child's content size
    // As each child's own anchoring says: a child that stretches on this axis fills (along: an
    // equal share of the space the others leave), any other keeps its own or fitted size
    Anchored
};

} // namespace ui
