#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// Why an operation failed: what is wrong, and the file and line it concerns when there are any.
struct Error {
    Error() = default;
    explicit Error(std::string what, std::string inFile = {}, int atLine = 0)
        : message(std::move(what)), file(std::move(inFile)), line(atLine) {}

    std::string message;
    std::string file; // Empty when the fault concerns no file.
    int line = 0;     // 0 when the fault has no line.

    // "file:line: message", "file: message" without a line, or the message alone without a file.
    std::string describe() const;
};

// The outcome of a fallible operation: its value, or the error that says why there is none.
// [[nodiscard]], so that a caller cannot drop a failure without looking at it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_outcome(std::in_place_index<1>, std::move(error)) {}

    // True when a value is held.
    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; throws std::bad_variant_access after a failure.
    T& value() & { return std::get<0>(m_outcome); }
    const T& value() const& { return std::get<0>(m_outcome); }
    T&& value() && { return std::get<0>(std::move(m_outcome)); }

    // Why the operation failed; an empty error after a success.
    const Error& error() const {
        static const Error none;
        return ok() ? none : std::get<1>(m_outcome);
    }

private:
    std::variant<T, Error> m_outcome;
};

// The outcome of a fallible operation that gives nothing back on success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_ok(false), m_error(std::move(error)) {}

    // True when the operation succeeded.
    bool ok() const { return m_ok; }
    explicit operator bool() const { return ok(); }

    // Why the operation failed; an empty error after a success.
    const Error& error() const { return m_error; }

private:
    bool m_ok = true;
    Error m_error;
};

} // namespace platform
