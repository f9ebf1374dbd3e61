/*
 * Turns attribute text into plain values and gives nullopt when the text does not fit, leaving the
 * message to the caller. Readers of a single number, flag or keyword trim blanks and then demand
 * that everything left belongs to the value. Readers of lists share one tuple splitter that hands
 * each piece to such a single-value reader, so blanks around items and range checks are handled
 * there. No state is kept between calls.
 */
#include "ui/scene_file/value_syntax.h"

#include "platform/char_conv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ui::scene_file {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Trims, converts and then checks that the conversion stopped at the very end, so "12px" fails
// although it starts with a number. Empty or blank text fails too.
template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    text = trimmed(text);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = platform::fromChars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

// Reads exactly N comma-separated items with `read`.
template <std::size_t N, class Item, class Reader>
std::optional<std::array<Item, N>> readTuple(std::string_view text, Reader read) {
    std::array<Item, N> items{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto comma = text.find(',');
        const bool last = i + 1 == N;
        // A comma must follow each item but the last, which must have none. For N = 2, "1" fails
        // at the first item because no comma follows, and "1,2,3" fails at the second because one
        // still does.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto item = read(text.substr(0, comma));
        if (!item) {
            return std::nullopt;
        }
        items[i] = *item;
        text = last ? std::string_view{} : text.substr(comma + 1);
    }
    return items;
}

// Reads one colour channel. The end check rejects a pair such as "1G", where conversion would stop
// after the first digit.
std::optional<std::uint8_t> hexByte(std::string_view two) {
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    if (error != std::errc() || end != two.data() + two.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<bool> readBool(std::string_view text) {
    text = trimmed(text);
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int32_t> readInt32(std::string_view text) {
    return readNumber<std::int32_t>(text);
}

std::optional<std::uint8_t> readByte(std::string_view text) {
    // Read as int first so that 256 or -1 is seen as out of range instead of being wrapped into a
    // byte.
    const auto value = readNumber<int>(text);
    if (!value || *value < 0 || *value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

std::optional<float> readFloat(std::string_view text) {
    const auto value = readNumber<float>(text);
    // Written as a negated "<=" so that NaN, for which each comparison is false, is rejected
    // together with infinities and numbers that are too large.
    if (!value || !(std::abs(*value) <= maxSceneNumber)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> readColor(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '#') {
        if (text.size() != 7 && text.size() != 9) {
            return std::nullopt;
        }
        Color color;
        std::array<std::uint8_t*, 4> channels{&color.r, &color.g, &color.b, &color.a};
        // Seven characters give three rounds and nine give four, so "#FF8000" sets r = 255, g =
        // 128, b = 0 and leaves alpha at the default of Color.
        for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
            const auto channel = hexByte(text.substr(1 + 2 * i, 2));
            if (!channel) {
                return std::nullopt;
            }
            *channels[i] = *channel;
        }
        return color;
    }
    const auto bytes = readTuple<4, std::uint8_t>(text, readByte);
    if (!bytes) {
        return std::nullopt;
    }
    return Color{(*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]};
}

std::optional<DrawMode> readDrawMode(std::string_view text) {
    text = trimmed(text);
    if (text == "stretched") {
        return DrawMode::Stretched;
    }
    if (text == "sliced") {
        return DrawMode::Sliced;
    }
    if (text == "tiled") {
        return DrawMode::Tiled;
    }
    if (text == "filled") {
        return DrawMode::Filled;
    }
    return std::nullopt;
}

std::optional<Vec2> readVec2(std::string_view text) {
    const auto v = readTuple<2, float>(text, readFloat);
    if (!v) {
        return std::nullopt;
    }
    return Vec2{(*v)[0], (*v)[1]};
}

// Tries three items first and then two with z = 0. The tuple splitter demands an exact count, so
// no text can match both forms.
std::optional<Vec3> readVec3(std::string_view text) {
    if (const auto v = readTuple<3, float>(text, readFloat)) {
        return Vec3{(*v)[0], (*v)[1], (*v)[2]};
    }
    if (const auto v = readVec2(text)) {
        return Vec3{v->x, v->y, 0};
    }
    return std::nullopt;
}

// Unlike a Vec2, a size with a negative part is refused.
std::optional<Size> readSize(std::string_view text) {
    const auto v = readTuple<2, float>(text, readFloat);
    if (!v || (*v)[0] < 0 || (*v)[1] < 0) {
        return std::nullopt;
    }
    return Size{(*v)[0], (*v)[1]};
}

// A lone number cannot contain a comma, so the two forms do not overlap: "8" sets all four edges,
// while "8,8" fails both reads.
std::optional<Padding> readPadding(std::string_view text) {
    if (const auto all = readFloat(text)) {
        return Padding{*all, *all, *all, *all};
    }
    const auto v = readTuple<4, float>(text, readFloat);
    if (!v) {
        return std::nullopt;
    }
    return Padding{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

// The result stays empty when the text does not fit the kind, and for None whatever the text is.
// The alternative is named explicitly at each emplace, so the stored type follows the kind and not
// the conversion rules.
std::optional<Argument> readArgument(std::string_view text, ArgumentKind kind) {
    std::optional<Argument> argument;
    switch (kind) {
    case ArgumentKind::None:
        break;
    case ArgumentKind::Bool:
        if (const auto value = readBool(text)) {
            argument.emplace(std::in_place_type<bool>, *value);
        }
        break;
    case ArgumentKind::Int:
        if (const auto value = readInt32(text)) {
            argument.emplace(std::in_place_type<std::int32_t>, *value);
        }
        break;
    case ArgumentKind::Float:
        if (const auto value = readFloat(text)) {
            argument.emplace(std::in_place_type<float>, *value);
        }
        break;
    case ArgumentKind::String:
        // Not trimmed and cannot fail: blanks are part of the string, and empty text gives an
        // empty string argument, not nullopt.
        argument.emplace(std::in_place_type<std::string>, text);
        break;
    }
    return argument;
}

// Runs of blanks count as one separator, so " a  b " gives "a" and "b", and blank text gives an
// empty list.
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    const auto end = text.end();
    auto at = text.begin();
    while (true) {
        at = std::find_if_not(at, end, isBlank);
        if (at == end) {
            return words;
        }
        const auto wordEnd = std::find_if(at, end, isBlank);
        words.emplace_back(at, wordEnd);
        at = wordEnd;
    }
}

} // namespace ui::scene_file
