#pragma once

#include "ui/text_metrics.h"

#include <QFont>

namespace frontend {

// Text measuring with the app's font, as the window draws it: scenes are laid out in logical
// pixels, so text is measured at the pixel size it is drawn at and lines break where the drawn
// text breaks them.
class QtTextMetrics final : public ui::TextMetrics {
public:
    ui::Size measure(std::string_view text, const ui::TextStyle& style,
                     std::optional<float> wrapWidth) const override;

    // The font a label of `style` is drawn in.
    static QFont font(const ui::TextStyle& style);
};

// `text` as Qt draws plain text: line breaks become line separators.
QString displayText(std::string_view text);

} // namespace frontend
