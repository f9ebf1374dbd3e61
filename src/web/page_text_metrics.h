#pragma once

#include "ui/text_metrics.h"

namespace web {

// Text measured by the page with the bundled fonts (canvas text metrics and the page's own line
// breaking), so that the layout's sizes and the drawn lines agree.
class PageTextMetrics final : public ui::TextMetrics {
public:
    ui::Size measure(std::string_view text, const ui::TextStyle& style,
                     std::optional<float> wrapWidth) const override;
};

} // namespace web
