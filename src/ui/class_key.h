#pragma once

namespace ui {

// A key that tells class T apart from every other without run-time type information (the web
// build goes without it, to keep the download small): the address of a variable made for T alone.
using ClassKey = const void*;

namespace detail {
template <class T>
inline constexpr char classKeyTarget = 0;
} // namespace detail

template <class T>
constexpr ClassKey classKey() {
    return &detail::classKeyTarget<T>;
}

} // namespace ui
