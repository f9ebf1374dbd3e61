#pragma once

#include "ui/color.h"
#include "ui/picture.h"
#include "ui/ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ui {

// The kinds of argument an operation takes; also the kind of value a control event carries.
enum class ArgumentKind { None, Bool, Int, Float, String };

// An operation's argument or a control event's value; the alternatives follow ArgumentKind.
using Argument = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

// The kind of an argument value.
inline ArgumentKind kindOf(const Argument& argument) {
    return static_cast<ArgumentKind>(argument.index());
}

// The argument kind of C++ type A (bool, int32, float, or a string type).
template <class A>
constexpr ArgumentKind argumentKindOf() {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return ArgumentKind::Float;
    } else {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>,
                      "an operation takes bool, int32, float or string");
        return ArgumentKind::String;
    }
}

// The name of an argument kind, for messages ("none", "bool", "int", "float", "string").
std::string_view nameOf(ArgumentKind kind);

// The kinds of component field that a scene can set.
enum class FieldKind {
    Bool,
    Int32,
    Float,
    Byte,
    String,
    Color,
    DrawMode,
    Ref,
    RefList,
    Picture,
    PictureList,
    TextResource
};

// A field's value; the alternatives follow FieldKind.
using FieldValue =
    std::variant<bool, std::int32_t, float, std::uint8_t, std::string, Color, DrawMode, Ref,
                 std::vector<Ref>, Picture, std::vector<Picture>, TextResource>;

// The kind of a field value.
inline FieldKind kindOf(const FieldValue& value) {
    return static_cast<FieldKind>(value.index());
}

// The name of a field kind, for messages ("bool", "int32", ..., "text resource").
std::string_view nameOf(FieldKind kind);

} // namespace ui
