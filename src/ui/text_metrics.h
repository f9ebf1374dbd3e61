#pragma once

#include "ui/geometry.h"
#include "ui/text_style.h"

#include <optional>
#include <string_view>

namespace ui {

// Measures text for the layout; the front end installs real font metrics.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size of `text` (UTF-8) in `style`; with `wrapWidth`, lines break at spaces (or inside a
    // word that is too long) so that none is wider than it.
    virtual Size measure(std::string_view text, const TextStyle& style,
                         std::optional<float> wrapWidth) const = 0;
};

// A deterministic stand-in for fonts, for headless use and tests: every character is
// 0.5 em wide (0.55 em in bold), a line is 1.2 em high, an empty text is one line high.
class ApproximateTextMetrics final : public TextMetrics {
public:
    Size measure(std::string_view text, const TextStyle& style,
                 std::optional<float> wrapWidth) const override;
};

} // namespace ui
