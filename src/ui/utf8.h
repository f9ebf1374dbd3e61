#pragma once

#include <string>
#include <string_view>

namespace ui {

// UTF-8 text as code points; a byte that does not start a valid sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// Code points as UTF-8.
std::string encodeUtf8(std::u32string_view text);
// The number of code points in UTF-8 text, counted as decodeUtf8 does.
std::size_t countCodePoints(std::string_view text);
// The byte offset just past the code point that starts at byte `offset`, read as decodeUtf8
// reads it.
std::size_t nextCodePoint(std::string_view text, std::size_t offset);

} // namespace ui
