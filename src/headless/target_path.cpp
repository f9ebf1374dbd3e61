/*
 * Parses the written form of a script target into a root and a list of steps, without looking at
 * any scene. A reader holds the text and one position that moves from left to right; the root is
 * read first, then steps until the text ends. Each part either moves the position past what it
 * read or returns an error that ends the parse. For example, "@row[2]/Label[0]" gives the tag row
 * with index 2, then the child name Label, then the child index 0.
 */
#include "headless/target_path.h"

#include <charconv>

namespace headless {

namespace {

// Splits the text into the root and the steps, reading one token at a time.
class TargetReader {
public:
    // Keeps a view and no copy, so the text must outlive the reader.
    explicit TargetReader(std::string_view text) : m_text(text) {}

    platform::Result<TargetPath> read() {
        TargetPath path;
        path.spelling = std::string(m_text);
        // Must come before front() below, which is undefined on an empty view.
        if (m_text.empty()) {
            return platform::Error{"empty target"};
        }
        auto root =
            m_text.front() == '@' ? readTagRoot(path.spelling) : readNamedRoot(path.spelling);
        if (!root) {
            return root.error();
        }
        path.root = std::move(root).value();
        // A successful step consumes at least one character, so the loop ends; a failed one leaves
        // it with the error.
        while (m_pos < m_text.size()) {
            auto step = readStep(path.spelling);
            if (!step) {
                return step.error();
            }
            path.steps.push_back(std::move(step).value());
        }
        return path;
    }

private:
    // "@tag" or "@tag[i]".
    platform::Result<TargetPath::Root> readTagRoot(const std::string& spelling) {
        // Steps over the '@' that read() has already seen.
        ++m_pos;
        TargetPath::Tag tag{readName(), 0};
        if (tag.tag.empty()) {
            return platform::Error{"missing tag after '@' in target '" + spelling + "'"};
        }
        // The first index belongs to the tag and a further one is a child step: "@row[2][1]" is
        // child 1 of the third shown object tagged row. Without brackets the index stays 0, the
        // first such object.
        if (peek() == '[') {
            const auto index = readIndex();
            if (!index) {
                return badIndex(spelling);
            }
            tag.index = *index;
        }
        return TargetPath::Root{std::move(tag)};
    }

    // "Name", "Component.field" or "Component.field[i]".
    platform::Result<TargetPath::Root> readNamedRoot(const std::string& spelling) {
        const std::string first = readName();
        if (first.empty()) {
            return platform::Error{"missing name at the start of target '" + spelling + "'"};
        }
        const auto dot = first.find('.');
        if (dot == std::string::npos) {
            // An index after a plain name is left unread here, so read() takes the "[1]" of
            // "Panel[1]" as a child step.
            return TargetPath::Root{TargetPath::ObjectName{first}};
        }
        // The split is at the first dot, and a second dot is refused below: "Menu.rows" gives Menu
        // and rows, but "Menu.rows.top" is an error. A root name with a dot is thus read as a
        // field, while child names may contain dots.
        TargetPath::Field field{first.substr(0, dot), first.substr(dot + 1), std::nullopt};
        if (field.component.empty() || field.field.empty() ||
            field.field.find('.') != std::string::npos) {
            return platform::Error{"a field target is Component.field, not '" + first + "'"};
        }
        if (peek() == '[') {
            // Stays empty when no brackets follow, so that "no index" and "index 0" remain
            // distinct.
            field.index = readIndex();
            if (!field.index) {
                return badIndex(spelling);
            }
        }
        return TargetPath::Root{std::move(field)};
    }

    // "[i]" or "/childName".
    platform::Result<TargetPath::Step> readStep(const std::string& spelling) {
        if (peek() == '[') {
            const auto index = readIndex();
            if (!index) {
                return badIndex(spelling);
            }
            return TargetPath::Step{TargetPath::ChildIndex{*index}};
        }
        if (peek() == '/') {
            ++m_pos;
            std::string name = readName();
            if (name.empty()) {
                return platform::Error{"missing child name after '/' in target '" + spelling + "'"};
            }
            return TargetPath::Step{TargetPath::ChildName{std::move(name)}};
        }
        return platform::Error{std::string("unexpected '") + peek() + "' in target '" + spelling +
                               "'"};
    }

    // The zero character stands for the end of the text, so callers can compare without checking
    // the position first.
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }

    // Stops at ']' too, although no name is followed by one: in "a]b" the name is "a", and
    // readStep then reports the stray bracket. The result may be empty, which each caller checks.
    std::string readName() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '/' && m_text[m_pos] != '[' &&
               m_text[m_pos] != ']') {
            ++m_pos;
        }
        return std::string(m_text.substr(start, m_pos - start));
    }

    // Reads "[digits]" at the current position.
    std::optional<std::size_t> readIndex() {
        const auto close = m_text.find(']', m_pos);
        if (close == std::string_view::npos || close == m_pos + 1) {
            return std::nullopt;
        }
        std::size_t index = 0;
        const char* first = m_text.data() + m_pos + 1;
        const char* last = m_text.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The whole text between the brackets must be digits that fit: "[2x]", "[-1]", "[ 1]" and
        // a number too large for std::size_t are refused. The position moves only after success.
        if (error != std::errc() || end != last) {
            return std::nullopt;
        }
        m_pos = close + 1;
        return index;
    }

    static platform::Error badIndex(const std::string& spelling) {
        return platform::Error{"bad index in target '" + spelling +
                               "': write [N] with N a whole number from 0"};
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

platform::Result<TargetPath> parseTargetPath(std::string_view text) {
    return TargetReader(text).read();
}

} // namespace headless
