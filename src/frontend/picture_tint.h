#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>

namespace frontend {

// Multiplies a colour into premultiplied ARGB pixels, alpha included: in premultiplied form every
// channel scales by the colour's channel times its alpha, except alpha itself, which scales by the
// colour's alpha alone.
class PixelTint {
public:
    explicit PixelTint(QColor tint);

    // Whether the tint leaves every pixel as it is (opaque white).
    bool isIdentity() const { return m_identity; }
    // Tints `count` pixels in place.
    void apply(QRgb* pixels, qsizetype count) const;

private:
    // What each channel's value becomes: alpha, red, green, blue.
    std::array<std::array<std::uint8_t, 256>, 4> m_scaled{};
    bool m_identity = false;
};

// `image` converted to premultiplied ARGB, with `tint` multiplied into every pixel.
QImage tinted(QImage image, QColor tint);

} // namespace frontend
