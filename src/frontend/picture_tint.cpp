#include "frontend/picture_tint.h"

#include <cstring>

namespace frontend {

PixelTint::PixelTint(QColor tint) : m_identity(tint.rgba() == 0xFFFFFFFFu) {
    const int alpha = tint.alpha();
    const std::array<int, 4> factors{alpha, tint.red() * alpha / 255, tint.green() * alpha / 255,
                                     tint.blue() * alpha / 255};
    for (std::size_t channel = 0; channel < factors.size(); ++channel) {
        for (int value = 0; value < 256; ++value) {
            m_scaled[channel][std::size_t(value)] = std::uint8_t(value * factors[channel] / 255);
        }
    }
}

void PixelTint::apply(QRgb* pixels, qsizetype count) const {
    if (m_identity) {
        return;
    }
    const auto& [alpha, red, green, blue] = m_scaled;
    constexpr qsizetype run = 4; // pixels skipped at once while they are all transparent
    qsizetype i = 0;
    while (i < count) {
        // Most pixels of a background pattern are transparent and stay so.
        if (std::array<std::uint64_t, 2> four{}; i + run <= count) {
            std::memcpy(four.data(), pixels + i, sizeof(four));
            if ((four[0] | four[1]) == 0) {
                i += run;
                continue;
            }
        }
        const QRgb p = pixels[i];
        pixels[i] = qRgba(red[std::size_t(qRed(p))], green[std::size_t(qGreen(p))],
                          blue[std::size_t(qBlue(p))], alpha[std::size_t(qAlpha(p))]);
        ++i;
    }
}

QImage tinted(QImage image, QColor tint) {
    // Converted and tinted in place when the caller hands its only copy over.
    QImage result = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const PixelTint pixelTint(tint);
    if (pixelTint.isIdentity()) {
        return result;
    }
    for (int y = 0; y < result.height(); ++y) {
        pixelTint.apply(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width());
    }
    return result;
}

} // namespace frontend
