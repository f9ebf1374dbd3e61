#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>

namespace frontend {

// Draws the SVG file at `size` (its own size when `size` is empty) into a premultiplied ARGB
// image; a null image when the file cannot be read. The one way SVG becomes pixels, at run time
// and when pictures are drawn ahead at build time, so that both give the same pixels.
QImage drawSvg(const std::filesystem::path& file, QSize size);

// Pictures drawn ahead are kept as their premultiplied pixels, their transparent stretches left out
// but otherwise uncompressed, so that reading one costs little more than reading the file
// (decoding a PNG of a full-screen background costs about as much as drawing its SVG).
//
// Where the picture drawn ahead at `size` from `svgFile` lies: beside it, in "drawn/", as
// NAME@WxH.argb.
std::filesystem::path drawnAheadFile(const std::filesystem::path& svgFile, QSize size);
// Writes `image` as a picture drawn ahead; false when the file cannot be written. An image whose
// every row is of one colour (a vertical gradient) is kept as its first column: stretched across
// its size, pixel for pixel, that column gives the same pixels, for a fraction of the reading and
// of the memory.
bool writeDrawnAhead(const QImage& image, const std::filesystem::path& file);
// The picture drawn ahead in `file` (one column wide when its rows are of one colour) with `tint`
// multiplied into its pixels, or a null image when there is none or it is damaged. Tinted as it is
// read, only the pixels the file holds are touched.
QImage readDrawnAhead(const std::filesystem::path& file, QColor tint = Qt::white);

} // namespace frontend
