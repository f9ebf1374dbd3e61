#pragma once

#include "frontend/visuals.h"
#include "ui/palette.h"

#include <QColor>
#include <QQuickItem>
#include <string_view>

namespace frontend {

// The front end draws the parts of controls it paints itself (toggle, slider, dropdown box and
// list, focus ring, caret, pressed shade, text selection) with the scene's palette, so that the
// look is named once, in the scene files. An entry the scene does not name draws transparent,
// or as a length of 0.

// Sets the palette properties of a new item of `look` (colours, radii, paddings, line widths,
// in pixels as written).
void applyPalette(QQuickItem& item, Look look, const ui::Palette& palette);

// The colour of that palette entry, transparent when the scene names none.
QColor paletteColour(const ui::Palette& palette, std::string_view name);

} // namespace frontend
