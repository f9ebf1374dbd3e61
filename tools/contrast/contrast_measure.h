#pragma once

#include "ui/color.h"

#include <QRgb>
#include <string>
#include <vector>

class QQuickWindow;

namespace ui {
class SceneObject;
}

namespace frontend {
class SceneView;
}

// Measures what the window draws against the WCAG 2.2 AA contrast thresholds.
namespace contrast {

// WCAG 2.2 relative luminance of an opaque colour, 0 for black to 1 for white.
double relativeLuminance(QRgb colour);
// WCAG 2.2 contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(QRgb first, QRgb second);
// `colour` drawn at its alpha times `opacity` over the opaque `background`.
QRgb blendOver(ui::Color colour, double opacity, QRgb background);

// What a measured pair is, and so which AA threshold it must meet.
enum class ContrastSubject { Text, LargeText, Control };
double contrastThreshold(ContrastSubject subject);
// Large text: at least 24 px, or at least 18.7 px and bold.
ContrastSubject textSubject(float fontSize, bool bold);

struct ContrastFinding {
    std::string object;
    ContrastSubject subject;
    double ratio;
    QRgb foreground; // for a label its colour blended over `background`; for a control its drawing
    QRgb background;

    bool fails() const { return ratio < contrastThreshold(subject); }
};

// Measures what `view` shows of the subtrees of `roots` in `window`: every shown label with text
// against the worst pixel drawn under its box, and every shown input field, toggle, slider and
// dropdown by how its drawing stands out from what lies behind it at its boundary. It renders
// twice more through the UI layer (labels transparent, then controls removed) and puts the
// scene back as it was.
std::vector<ContrastFinding> measureContrast(QQuickWindow& window, frontend::SceneView& view,
                                             const std::vector<ui::SceneObject*>& roots);

} // namespace contrast
