/*
 * Hands the status bar's colour to the page's script as a "#rrggbb" string.
 */
#include "web/page_system_bars.h"

#include <emscripten/emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, setThemeColour, (unsigned rgb), {
    Module.vitanorSetThemeColour("#" + rgb.toString(16).padStart(6, "0"));
});
// clang-format on

} // namespace

void PageSystemBars::setStatusBarColor(platform::Argb color) {
    // Keeps the low 24 bits: 0xFF00000A becomes "#00000a".
    setThemeColour(color & 0xFFFFFFu);
}

} // namespace web
