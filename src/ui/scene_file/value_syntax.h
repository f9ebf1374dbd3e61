#pragma once

#include "ui/color.h"
#include "ui/geometry.h"
#include "ui/picture.h"
#include "ui/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::scene_file {

// How the scene file writes plain values. Every reader gives nullopt for text that is not exactly
// one such value (no surrounding text; blanks are allowed around list items).

// "true" or "false".
std::optional<bool> readBool(std::string_view text);
// A whole number within 32 bits, optional leading '-'.
std::optional<std::int32_t> readInt32(std::string_view text);
// A whole number from 0 to 255.
std::optional<std::uint8_t> readByte(std::string_view text);
// The largest magnitude of a number in a scene file: far beyond any size, position or duration a
// screen uses, and small enough that no product of such numbers leaves the range of a float.
inline constexpr float maxSceneNumber = 1'000'000;
// A decimal number from -maxSceneNumber to maxSceneNumber with '.' as separator and an optional
// exponent.
std::optional<float> readFloat(std::string_view text);
// "#RRGGBBAA", "#RRGGBB" (opaque), or "r,g,b,a" with each 0 to 255.
std::optional<Color> readColor(std::string_view text);
// "stretched", "sliced", "tiled" or "filled".
std::optional<DrawMode> readDrawMode(std::string_view text);
// "x,y".
std::optional<Vec2> readVec2(std::string_view text);
// "x,y" or "x,y,z".
std::optional<Vec3> readVec3(std::string_view text);
// "width,height".
std::optional<Size> readSize(std::string_view text);
// One number for all four edges, or "left,right,top,bottom".
std::optional<Padding> readPadding(std::string_view text);
// An operation's constant argument of `kind` (a string is taken as written).
std::optional<Argument> readArgument(std::string_view text, ArgumentKind kind);

// The words of a list written with blanks between the items (refs, pictures).
std::vector<std::string> splitWords(std::string_view text);

// How each reader above describes what it expects, for messages.
inline constexpr std::string_view colorSyntax = "#RRGGBBAA, #RRGGBB or r,g,b,a with 0 to 255 each";
inline constexpr std::string_view drawModeSyntax = "stretched, sliced, tiled or filled";

} // namespace ui::scene_file
