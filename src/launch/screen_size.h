#pragma once

#include "ui/geometry.h"

namespace launch {

// The logical size of the phone screen the scenes are laid out for: the window's first size and
// the headless driver's viewport, so that both lay a scene out alike.
inline constexpr ui::Size phoneScreenSize{420, 860};

// The size a window of `design` size opens at on a screen whose free area is `available`: the
// design size when it fits, else the largest size of the same proportions that does, in whole
// pixels. An empty area (a screen that tells none) leaves the design size.
ui::Size fitWindow(ui::Size design, ui::Size available);

} // namespace launch
