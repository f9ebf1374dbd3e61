/*
 * Builds JSON by appending, with m_first telling whether the next item goes without a comma. One
 * flag serves every nesting depth: opening a container or writing a key sets it, and writing a
 * value or closing a container clears it.
 */
#include "web/json_writer.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace web {

void JsonWriter::separate() {
    if (!m_first) {
        m_text += ',';
    }
    m_first = false;
}

void JsonWriter::string(std::string_view text) {
    separate();
    m_text += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (byte < 0x20) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
            m_text += escaped.data();
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

void JsonWriter::number(double value) {
    separate();
    // JSON has no form for infinity or NaN, so 0 keeps the text parseable.
    if (!std::isfinite(value)) {
        m_text += '0';
        return;
    }
    std::array<char, 32> written{};
    std::snprintf(written.data(), written.size(), "%.6g", value);
    m_text += written.data();
}

void JsonWriter::integer(long long value) {
    separate();
    m_text += std::to_string(value);
}

void JsonWriter::boolean(bool value) {
    separate();
    m_text += value ? "true" : "false";
}

// `name` is written unescaped, so it must hold no quotes, backslashes or control characters.
void JsonWriter::key(std::string_view name) {
    separate();
    m_text += '"';
    m_text += name;
    m_text += "\":";
    m_first = true;
}

void JsonWriter::beginObject() {
    separate();
    m_text += '{';
    m_first = true;
}

void JsonWriter::endObject() {
    m_text += '}';
    m_first = false;
}

void JsonWriter::beginArray() {
    separate();
    m_text += '[';
    m_first = true;
}

void JsonWriter::endArray() {
    m_text += ']';
    m_first = false;
}

} // namespace web
