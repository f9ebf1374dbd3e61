/*
 * Turns a picture name, a tint and a size into a tinted image. requestImage unpacks these from a
 * URL made by url() and goes through picture() to load(), which tries the kept images, then an SVG
 * drawn ahead, then decodes the file. The lock is released while a file is decoded, so two threads
 * may decode the same picture at once; the later one then replaces the earlier entry.
 */
#include "frontend/picture_provider.h"

#include "frontend/picture_tint.h"
#include "frontend/svg_picture.h"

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
    // Without a slash indexOf gives -1 and left(-1) is the whole id, which might still read as a
    // hexadecimal number, so the position is tested as well.
    const QImage image = slash > 0 && colorRead
                             ? picture(name, QColor::fromRgba(tint), requestedSize)
                             : transparentPixel();
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

QImage PictureProvider::picture(const std::string& name, QColor tint, QSize size) {
    const QImage image = load(name, size, tint);
    return image.isNull() ? transparentPixel() : image;
}

QImage PictureProvider::load(const std::string& picture, const QSize& requestedSize, QColor tint) {
    // The tint is left out of the key, so one decoded image such as "icons/a@24x24" serves every
    // tint.
    const QString key = QString::fromStdString(picture) + u'@' +
                        QString::number(requestedSize.width()) + u'x' +
                        QString::number(requestedSize.height());
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_decoded.constFind(key); found != m_decoded.cend()) {
            return tinted(*found, tint);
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
            image = readDrawnAhead(drawnAheadFile(*file, requestedSize), tint);
        }
        // This image is returned without a call to tinted(), because the tint was already given to
        // readDrawnAhead. A null one falls through to drawing the SVG now.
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
    {
        const std::lock_guard lock(m_mutex);
        if (m_decoded.size() >= decodedLimit) {
            // Dropping everything needs no record of use. Images already handed out keep their
            // pixels, since QImage shares them by reference count.
            m_decoded.clear();
        }
        m_decoded.insert(key, image);
    }
    return tinted(std::move(image), tint);
}

void PictureProvider::reportMissing(const std::string& picture, const std::string& why) {
    const std::lock_guard lock(m_mutex);
    if (m_reported.insert(picture).second) {
        std::cerr << "vitanor: picture \"" << picture << "\" is not drawn: " << why << '\n';
    }
}

} // namespace frontend
