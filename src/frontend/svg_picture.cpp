#include "frontend/svg_picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace frontend {

namespace {

// "VPA1", then width and height as 32-bit little-endian numbers, then the rows top to bottom.
constexpr std::array<char, 4> drawnAheadMagic{'V', 'P', 'A', '1'};
constexpr qint64 headerSize = 12;

bool rowsOfOneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row + 1, row + image.width(), [row](QRgb p) { return p == row[0]; })) {
            return false;
        }
    }
    return true;
}

} // namespace

QImage drawSvg(const std::filesystem::path& file, QSize size) {
    QSvgRenderer svg(QString::fromStdString(file.string()));
    if (!svg.isValid()) {
        return {};
    }
    const QSize target = size.isValid() && !size.isEmpty() ? size : svg.defaultSize();
    QImage image(target.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

std::filesystem::path drawnAheadFile(const std::filesystem::path& svgFile, QSize size) {
    return svgFile.parent_path() / "drawn" /
           (svgFile.stem().string() + '@' + std::to_string(size.width()) + 'x' +
            std::to_string(size.height()) + ".argb");
}

bool writeDrawnAhead(const QImage& image, const std::filesystem::path& file) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!pixels.isNull() && rowsOfOneColour(pixels)) {
        pixels = pixels.copy(0, 0, 1, pixels.height());
    }
    QFile out(QString::fromStdString(file.string()));
    if (pixels.isNull() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    std::array<char, headerSize> header{};
    std::memcpy(header.data(), drawnAheadMagic.data(), drawnAheadMagic.size());
    qToLittleEndian<quint32>(quint32(pixels.width()), header.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), header.data() + 8);
    bool written = out.write(header.data(), headerSize) == headerSize;
    const qint64 rowBytes = qint64(pixels.width()) * 4;
    for (int y = 0; written && y < pixels.height(); ++y) {
        written =
            out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) == rowBytes;
    }
    return written && out.flush();
}

QImage readDrawnAhead(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::array<char, headerSize> header{};
    if (in.read(header.data(), headerSize) != headerSize ||
        std::memcmp(header.data(), drawnAheadMagic.data(), drawnAheadMagic.size()) != 0) {
        return {};
    }
    const auto width = qFromLittleEndian<quint32>(header.data() + 4);
    const auto height = qFromLittleEndian<quint32>(header.data() + 8);
    const qint64 rowBytes = qint64(width) * 4;
    if (width == 0 || height == 0 || in.size() != headerSize + rowBytes * height) {
        return {};
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels are packed without padding: the pixels are read in one go.
    const qint64 bytes = rowBytes * height;
    if (image.isNull() || image.sizeInBytes() != bytes ||
        in.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) {
        return {};
    }
    return image;
}

} // namespace frontend
