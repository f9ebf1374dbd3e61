#include "frontend/svg_picture.h"

#include "frontend/picture_tint.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace frontend {

namespace {

// "VPA2", then width and height as 32-bit little-endian numbers, then the pixels in rows top to
// bottom as runs: a count of transparent pixels, a count of pixels that follow, those pixels; the
// counts are 32-bit little-endian numbers. A background of specks is mostly transparent, and
// reading it then costs a fraction of its size.
constexpr std::array<char, 4> drawnAheadMagic{'V', 'P', 'A', '2'};
constexpr qsizetype headerSize = 12;
constexpr std::size_t runHeaderSize = 8;

// Compares each pixel with the first of its own row, so rows may differ from one another. An image
// without rows would pass too, so the caller rules out a null image first.
bool rowsOfOneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row + 1, row + image.width(), [row](QRgb p) { return p == row[0]; })) {
            return false;
        }
    }
    return true;
}

// Stores the low byte first whatever the machine: 258 becomes the bytes 2, 1, 0, 0.
void appendNumber(QByteArray& out, quint32 number) {
    std::array<char, 4> bytes{};
    qToLittleEndian<quint32>(number, bytes.data());
    out.append(bytes.data(), bytes.size());
}

// The runs of an image without padding between its rows.
QByteArray runsOf(const QImage& pixels) {
    // The image is walked as one flat array, so a run may cross from one row into the next. Pixels
    // 0, 0, A, B, 0 give the run (2, 2, A, B) and then (1, 0), the second ending the loop at the
    // last pixel.
    const auto* first = reinterpret_cast<const QRgb*>(pixels.constBits());
    const QRgb* const end = first + qsizetype(pixels.width()) * pixels.height();
    QByteArray runs;
    for (const QRgb* p = first; p != end;) {
        const QRgb* const shown = std::find_if(p, end, [](QRgb c) { return c != 0; });
        const QRgb* const next = std::find(shown, end, QRgb(0));
        appendNumber(runs, quint32(shown - p));
        appendNumber(runs, quint32(next - shown));
        runs.append(reinterpret_cast<const char*>(shown), (next - shown) * 4);
        p = next;
    }
    return runs;
}

// Whether `runs` are whole and make up exactly `total` pixels, each run at least one.
bool runsCover(const std::vector<char>& runs, std::size_t total) {
    std::size_t at = 0;
    for (std::size_t read = 0; read < runs.size();) {
        if (runs.size() - read < runHeaderSize) {
            return false;
        }
        const std::size_t skipped = qFromLittleEndian<quint32>(runs.data() + read);
        const std::size_t shown = qFromLittleEndian<quint32>(runs.data() + read + 4);
        read += runHeaderSize;
        if (skipped + shown == 0 || skipped > total - at || shown > total - at - skipped ||
            shown * 4 > runs.size() - read) {
            return false;
        }
        at += skipped + shown;
        read += shown * 4;
    }
    return at == total;
}

} // namespace

QImage drawSvg(const std::filesystem::path& file, QSize size) {
    // Through Qt's SVG image-format plugin, which Qt loads the first time an SVG is read: the
    // first frame reads its pictures drawn ahead and does not wait for the SVG library to load.
    QImageReader reader(QString::fromStdString(file.string()), "svg");
    if (size.isValid() && !size.isEmpty()) {
        reader.setScaledSize(size);
    }
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    // The pixel checks come before open(), which truncates, so an unusable image leaves an
    // existing file as it was.
    if (pixels.isNull() || pixels.bytesPerLine() != pixels.width() * 4 ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray bytes(drawnAheadMagic.data(), drawnAheadMagic.size());
    appendNumber(bytes, quint32(pixels.width()));
    appendNumber(bytes, quint32(pixels.height()));
    bytes += runsOf(pixels);
    // Writes are buffered, so a full disk may show only at the flush.
    return out.write(bytes) == bytes.size() && out.flush();
}

QImage readDrawnAhead(const std::filesystem::path& file, QColor tint) {
    QFile in(QString::fromStdString(file.string()));
    std::array<char, headerSize> header{};
    if (!in.open(QIODevice::ReadOnly) || in.read(header.data(), headerSize) != headerSize ||
        std::memcmp(header.data(), drawnAheadMagic.data(), drawnAheadMagic.size()) != 0) {
        return {};
    }
    const auto width = qFromLittleEndian<quint32>(header.data() + 4);
    const auto height = qFromLittleEndian<quint32>(header.data() + 8);
    // Larger than any screen: a damaged size is not allocated.
    constexpr quint32 largest = 1U << 14;
    if (width == 0 || height == 0 || width > largest || height > largest) {
        return {};
    }
    // Each run covers at least one pixel with 8 bytes of counts and at most 4 of its own.
    const std::size_t total = std::size_t(width) * height;
    const qint64 runBytes = in.size() - headerSize;
    if (runBytes < 0 || std::uint64_t(runBytes) > total * (runHeaderSize + 4)) {
        return {};
    }
    std::vector<char> runs(static_cast<std::size_t>(runBytes));
    if (in.read(runs.data(), qint64(runs.size())) != qint64(runs.size()) ||
        !runsCover(runs, total)) {
        return {};
    }
    // Only a file whose runs make up the whole picture has the picture allocated.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4) {
        return {};
    }
    image.fill(Qt::transparent);
    const PixelTint pixelTint(tint);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::size_t at = 0;
    for (std::size_t read = 0; read < runs.size();) {
        const std::size_t skipped = qFromLittleEndian<quint32>(runs.data() + read);
        const std::size_t shown = qFromLittleEndian<quint32>(runs.data() + read + 4);
        read += runHeaderSize;
        at += skipped;
        std::memcpy(pixels + at, runs.data() + read, shown * 4);
        pixelTint.apply(pixels + at, qsizetype(shown));
        at += shown;
        read += shown * 4;
    }
    return image;
}

} // namespace frontend
