/*
 * Turns ArgumentKind and FieldKind values into names for messages. The returned views point at
 * string literals, so they stay valid however long a caller keeps them. The switches have no
 * default case, which lets a compiler warn when a new enumerator has no name.
 */
#include "ui/value.h"

namespace ui {

std::string_view nameOf(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None:
        return "none";
    case ArgumentKind::Bool:
        return "bool";
    case ArgumentKind::Int:
        return "int";
    case ArgumentKind::Float:
        return "float";
    case ArgumentKind::String:
        return "string";
    }
    // Reached only when `kind` is none of the enumerators, as when kindOf() casts the index of a
    // valueless variant.
    return "unknown";
}

std::string_view nameOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int32:
        return "int32";
    case FieldKind::Float:
        return "float";
    case FieldKind::Byte:
        return "byte";
    case FieldKind::String:
        return "string";
    case FieldKind::Color:
        return "colour";
    case FieldKind::DrawMode:
        return "drawing mode";
    case FieldKind::Ref:
        return "object reference";
    case FieldKind::RefList:
        return "list of object references";
    case FieldKind::Picture:
        return "picture";
    case FieldKind::PictureList:
        return "list of pictures";
    case FieldKind::TextResource:
        return "text resource";
    }
    return "unknown";
}

} // namespace ui
