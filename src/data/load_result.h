#pragma once

#include <optional>
#include <string>
#include <utility>

namespace data {

// The outcome of loading a data file: the whole record, or the reason it could not be loaded.
// Never a half-filled record. Marked [[nodiscard]] so that a caller cannot drop a failure
// without looking at it.
template <class T>
class [[nodiscard]] LoadResult {
public:
    // A load that gave its record.
    static LoadResult loaded(T record) { return LoadResult(std::move(record), {}); }
    // A load that failed; message says which file and why.
    static LoadResult failed(std::string message) {
        return LoadResult(std::nullopt, std::move(message));
    }

    // True when the record was loaded.
    bool ok() const { return m_record.has_value(); }
    explicit operator bool() const { return ok(); }

    // The loaded record; throws std::bad_optional_access after a failed load.
    T& value() & { return m_record.value(); }
    const T& value() const& { return m_record.value(); }
    T&& value() && { return std::move(m_record).value(); }

    // Why the load failed; empty after a successful one.
    const std::string& error() const { return m_error; }

private:
    LoadResult(std::optional<T> record, std::string error)
        : m_record(std::move(record)), m_error(std::move(error)) {}

    std::optional<T> m_record;
    std::string m_error;
};

} // namespace data
