// Reads the input as a picture drawn ahead: a damaged file reads as no picture, and a picture is
// read only when its runs account for every pixel of its size.
#include "frontend/svg_picture.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("vitanor-fuzz-drawn-" + std::to_string(getpid()) + ".argb");
    {
        QFile out(QString::fromStdString(file.string()));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
            std::abort();
        }
    }
    const QImage image = frontend::readDrawnAhead(file, QColor(200, 120, 40));
    // A picture holds at least one run of 8 bytes after the 12 of the header.
    if (!image.isNull() && (size < 20 || image.width() > 16384 || image.height() > 16384)) {
        std::abort();
    }
    return 0;
}
