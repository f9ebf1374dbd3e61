#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ui {

// A value, or the message that says why there is none.
template <class T>
class Result {
public:
    // A successful result holding `value`.
    Result(T value) : value_(std::move(value)) {}
    // A failed result with its message.
    static Result failure(std::string message) { return Result(std::move(message), Failed{}); }

    // True when a value is held.
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only valid when ok().
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    // The failure message; empty when ok().
    const std::string& error() const { return error_; }

private:
    struct Failed {};
    Result(std::string message, Failed) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

// A failure message, or nothing on success.
using Error = std::optional<std::string>;

} // namespace ui
