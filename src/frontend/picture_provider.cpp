#include "frontend/picture_provider.h"

#include "frontend/svg_picture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iostream>

namespace frontend {

namespace {

// Large enough for every picture of one screen; the decoded images are small.
constexpr qsizetype decodedLimit = 256;

QImage transparentPixel() {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    return pixel;
}

} // namespace

PictureProvider::PictureProvider(Resolve resolve)
    : QQuickImageProvider(QQuickImageProvider::Image), m_resolve(std::move(resolve)) {}

QUrl PictureProvider::url(std::string_view picture, QColor tint) {
    // The tint comes first: picture names may contain "/".
    const QByteArray name = QUrl::toPercentEncoding(
        QString::fromUtf8(picture.data(), static_cast<qsizetype>(picture.size())));
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(QLatin1String(providerName),
                         QString::number(tint.rgba(), 16).rightJustified(8, u'0'),
                         QString::fromLatin1(name)));
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(u'/');
    bool colorRead = false;
    const QRgb tint = id.left(slash).toUInt(&colorRead, 16);
    const std::string name = QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1()).toStdString();
    const QImage image = slash > 0 && colorRead
                             ? picture(name, QColor::fromRgba(tint), requestedSize)
                             : transparentPixel();
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

QImage PictureProvider::picture(const std::string& name, QColor tint, QSize size) {
    QImage image = load(name, size);
    return image.isNull() ? transparentPixel() : tinted(std::move(image), tint);
}

QImage PictureProvider::load(const std::string& picture, const QSize& requestedSize) {
    const QString key = QString::fromStdString(picture) + u'@' +
                        QString::number(requestedSize.width()) + u'x' +
                        QString::number(requestedSize.height());
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_decoded.constFind(key); found != m_decoded.cend()) {
            return *found;
        }
    }
    const auto file = m_resolve(picture);
    if (!file) {
        reportMissing(picture, "no such picture");
        return {};
    }
    QImage image;
    if (file->extension() == ".svg") {
        if (requestedSize.isValid() && !requestedSize.isEmpty()) {
            image = readDrawnAhead(drawnAheadFile(*file, requestedSize));
        }
        if (!image.isNull()) {
            return image; // not kept: reading it again costs no more than keeping a copy
        }
        image = drawSvg(*file, requestedSize);
    } else {
        image.load(QString::fromStdString(file->string()));
    }
    if (image.isNull()) {
        reportMissing(picture, "cannot read " + file->string());
        return {};
    }
    const std::lock_guard lock(m_mutex);
    if (m_decoded.size() >= decodedLimit) {
        m_decoded.clear();
    }
    m_decoded.insert(key, image);
    return image;
}

void PictureProvider::reportMissing(const std::string& picture, const std::string& why) {
    const std::lock_guard lock(m_mutex);
    if (m_reported.insert(picture).second) {
        std::cerr << "vitanor: picture \"" << picture << "\" is not drawn: " << why << '\n';
    }
}

QImage tinted(QImage image, QColor tint) {
    // Converted and tinted in place when the caller hands its only copy over.
    QImage result = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint.rgba() == 0xFFFFFFFFu) {
        return result;
    }
    // In premultiplied form every channel, alpha included, scales by the tint's channel times its
    // alpha, except alpha itself, which scales by the tint's alpha alone.
    const int alpha = tint.alpha();
    const int red = tint.red() * alpha / 255;
    const int green = tint.green() * alpha / 255;
    const int blue = tint.blue() * alpha / 255;
    const int width = result.width();
    const int height = result.height();
    constexpr int run = 4; // pixels skipped at once while they are all transparent
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        int x = 0;
        while (x < width) {
            // Most pixels of a background pattern are transparent and stay so.
            if (std::array<std::uint64_t, 2> pixels{}; x + run <= width) {
                std::memcpy(pixels.data(), line + x, sizeof(pixels));
                if ((pixels[0] | pixels[1]) == 0) {
                    x += run;
                    continue;
                }
            }
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * red / 255, qGreen(p) * green / 255, qBlue(p) * blue / 255,
                            qAlpha(p) * alpha / 255);
            ++x;
        }
    }
    return result;
}

} // namespace frontend
