#pragma once

#include <QRect>
#include <string>
#include <vector>

namespace ui {
class SceneObject;
}

namespace frontend {

class SceneView;

enum class TextBoxFault {
    // The text runs past its label's box.
    LeavesBox,
    // The texts of two labels overlap, or stand on one line with no gap between them.
    Overlaps,
    // The text runs under the bar that shows which part of a scroll view is in view.
    UnderScrollBar,
};

struct TextBoxFinding {
    TextBoxFault fault;
    std::string object;
    // For an overlap, the other label.
    std::string other;
    // In logical pixels: the box and the text, the two texts, or the text and the bar's column.
    QRect first;
    QRect second;
};

// Finds where the shown labels under `roots` lay out their text as `view` draws it (the same
// font, wrapping and alignment, cut to the items that clip): text outside its label's box, and
// texts of different labels that overlap or touch side by side, and text under a scroll bar.
std::vector<TextBoxFinding> measureTextBoxes(SceneView& view,
                                             const std::vector<ui::SceneObject*>& roots);

} // namespace frontend
