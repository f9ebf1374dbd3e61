#pragma once

#include <string>
#include <string_view>

namespace web {

// Appends JSON to a string: the scene's description for the page is written by hand, as it is
// small and the page reads it with JSON.parse.
class JsonWriter {
public:
    // A string literal of `text` (UTF-8 in, UTF-8 out; control characters escaped).
    void string(std::string_view text);
    void number(double value);
    void integer(long long value);
    void boolean(bool value);
    // `"key":`, preceded by a comma unless it opens the object.
    void key(std::string_view name);
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    const std::string& text() const { return m_text; }
    void clear() {
        m_text.clear();
        m_first = true;
    }

private:
    void separate();

    std::string m_text;
    bool m_first = true;
};

} // namespace web
