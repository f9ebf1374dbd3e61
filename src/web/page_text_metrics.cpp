/*
 * Measures text by calling the page's own measuring function, which writes width and height into a
 * two-float buffer in the program's memory.
 */
#include "web/page_text_metrics.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>

namespace web {

namespace {

// clang-format off
EM_JS(void, measureOnPage, (const char* text, double size, int bold, double wrapWidth, float* out), {
    const measured = Module.vitanorText.measure(UTF8ToString(text), size, bold !== 0,
                                                wrapWidth >= 0 ? wrapWidth : null);
    HEAPF32[out >> 2] = measured.width;
    HEAPF32[(out >> 2) + 1] = measured.height;
});
// clang-format on

} // namespace

ui::Size PageTextMetrics::measure(std::string_view text, const ui::TextStyle& style,
                                  std::optional<float> wrapWidth) const {
    // A string_view need not end in a zero byte, which UTF8ToString reads up to.
    const std::string copy(text);
    std::array<float, 2> size{};
    // A negative width stands for no wrapping and reaches the page as null; 0 stays a real width.
    measureOnPage(copy.c_str(), static_cast<double>(style.fontSize), style.bold ? 1 : 0,
                  wrapWidth ? static_cast<double>(*wrapWidth) : -1.0, size.data());
    return {size[0], size[1]};
}

} // namespace web
