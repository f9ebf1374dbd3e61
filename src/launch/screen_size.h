#pragma once

#include "ui/geometry.h"

namespace launch {

// The logical size of the phone screen the scenes are laid out for: the window's first size and
// the headless driver's viewport, so that both lay a scene out alike.
inline constexpr ui::Size phoneScreenSize{420, 860};

} // namespace launch
