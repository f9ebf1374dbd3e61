#pragma once

#include <QString>
#include <string_view>

namespace frontend {

// The markup of a rich-text label in Qt's styled-text form: <b>, <i> and <u> pass through,
// <color=#RRGGBB> (or #RRGGBBAA) becomes a coloured span, <size=N> is dropped (the label has one
// size); every other character, "<" and "&" included, is shown as written.
QString styledText(std::string_view markup);

} // namespace frontend
