#include "ui/text_metrics.h"

#include "ui/utf8.h"

#include <algorithm>
#include <vector>

namespace ui {

Size ApproximateTextMetrics::measure(std::string_view text, const TextStyle& style,
                                     std::optional<float> wrapWidth) const {
    const float charWidth = style.fontSize * (style.bold ? 0.55f : 0.5f);
    const float lineHeight = style.fontSize * 1.2f;
    std::size_t perLine = SIZE_MAX;
    if (wrapWidth && charWidth > 0) {
        // A tiny font in a wide label fits more characters on a line than a size_t counts.
        const float fitting = *wrapWidth / charWidth;
        if (fitting < 1) {
            perLine = 1;
        } else if (fitting < static_cast<float>(SIZE_MAX)) {
            perLine = static_cast<std::size_t>(fitting);
        }
    }

    std::size_t lines = 0;
    std::size_t widest = 0;
    const std::u32string characters = decodeUtf8(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        // Greedy filling of one paragraph: a word that does not fit moves to the next line.
        std::size_t column = 0;
        std::size_t i = start;
        ++lines;
        while (i < end) {
            const std::size_t wordEnd = std::min(characters.find(U' ', i), end);
            const std::size_t word = wordEnd - i;
            if (column != 0 && column + 1 + word <= perLine) {
                column += 1 + word;
            } else {
                if (column != 0) {
                    widest = std::max(widest, column);
                    ++lines;
                }
                // A word longer than a line breaks where the line ends.
                lines += word == 0 ? 0 : (word - 1) / perLine;
                column = word == 0 ? 0 : (word - 1) % perLine + 1;
                widest = std::max(widest, std::min(word, perLine));
            }
            i = wordEnd + 1;
        }
        widest = std::max(widest, column);
        if (end >= characters.size()) {
            break;
        }
        start = end + 1;
    }
    return Size{static_cast<float>(widest) * charWidth, static_cast<float>(lines) * lineHeight};
}

} // namespace ui
