#pragma once

// The C++20 coroutine library, or the experimental one of an older standard library (the web
// build's libc++ 13 has only that), under one name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ui::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace ui::coro
#else
#include <experimental/coroutine>
namespace ui::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace ui::coro
#endif
