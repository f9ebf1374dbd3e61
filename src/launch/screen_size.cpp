/*
 * Shrinks a window's size, never enlarging it, to fit a screen's free area.
 */
#include "launch/screen_size.h"

#include <algorithm>
#include <cmath>

namespace launch {

ui::Size fitWindow(ui::Size design, ui::Size available) {
    if (available.width <= 0 || available.height <= 0 || design.width <= 0 || design.height <= 0) {
        return design;
    }
    // A 420x860 design on 1000x430 takes min(1, 2.38, 0.5) = 0.5 and opens at 210x430.
    const float shrink =
        std::min({1.0f, available.width / design.width, available.height / design.height});
    if (shrink >= 1.0f) {
        return design;
    }
    return {std::max(1.0f, std::floor(design.width * shrink)),
            std::max(1.0f, std::floor(design.height * shrink))};
}

} // namespace launch
