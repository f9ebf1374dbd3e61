#pragma once

#include "ui/geometry.h"
#include "ui/layout_params.h"

namespace ui {

// The layout inputs of an object: its own size, its local position and its anchoring. The
// layout engine turns them into the object's layout rectangle (SceneObject::layoutRect).
struct RectTransform {
    // The size used where neither stretching, a layout group nor fitting decides it.
    Size size{100, 100};
    // An offset from where the layout places the object; y grows upwards.
    Vec3 localPosition;
    // How the object follows its parent when no layout group places it.
    Anchoring anchoring;
};

// What animators lay over an object's look, without touching its layout.
struct AnimationOverlay {
    float opacity = 1;
    Vec2 offset; // in layout units, y down
    float scale = 1;
    friend bool operator==(const AnimationOverlay&, const AnimationOverlay&) = default;
};

} // namespace ui
