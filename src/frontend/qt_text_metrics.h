#pragma once

#include "ui/text_metrics.h"

#include <QFont>

namespace frontend {

// Text measuring with the app's font, as the window draws it: text is measured at the pixel size
// it is drawn at (layout units times the window's scale, rounded as the font rounds it) and the
// result is given back in layout units, so that lines break where the drawn text breaks them.
class QtTextMetrics final : public ui::TextMetrics {
public:
    // Logical pixels per layout unit.
    void setScale(double scale) { m_scale = scale; }
    double scale() const { return m_scale; }

    ui::Size measure(std::string_view text, const ui::TextStyle& style,
                     std::optional<float> wrapWidth) const override;

    // The font a label of `style` is drawn in at `scale` logical pixels per layout unit.
    static QFont font(const ui::TextStyle& style, double scale);

private:
    double m_scale = 1;
};

// `text` as Qt draws plain text: line breaks become line separators.
QString displayText(std::string_view text);

} // namespace frontend
