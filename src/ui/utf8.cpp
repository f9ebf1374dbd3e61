/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and stepping share next(), so
 * they agree on where each code point ends even in malformed text, where it yields U+FFFD and
 * still moves on by at least one byte. Encoding picks one to four bytes by value alone.
 */
#include "ui/utf8.h"

#include <cstdint>

namespace ui {

namespace {

constexpr char32_t replacement = U'\uFFFD';

// Reads one code point at `i` and moves `i` past it.
char32_t next(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1Fu;
        // The smallest value that needs this length: C0 80 decodes to 0, below 0x80, so this
        // overlong form is refused.
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0Fu;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07u;
        min = 0x10000;
    } else {
        return replacement;
    }
    for (std::size_t k = 0; k < extra; ++k) {
        // The offending byte is not consumed and starts the next read: E2 41 gives U+FFFD, then
        // 'A'.
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) {
            return replacement;
        }
        cp = (cp << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3Fu);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return (cp < min || cp > 0x10FFFF || surrogate) ? replacement : cp;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(next(text, i));
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: its upper bits, 3, join 0xC0 and its low six, 0x29, join 0x80.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        next(text, i);
    }
    return count;
}

// `offset` must be below text.size(), as next() reads that byte before any check.
std::size_t nextCodePoint(std::string_view text, std::size_t offset) {
    next(text, offset);
    return offset;
}

} // namespace ui
