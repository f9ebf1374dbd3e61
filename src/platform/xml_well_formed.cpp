#include "platform/xml_well_formed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

bool isChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isNameStart(char32_t c) {
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c) {
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What each byte is to the scanners, so that their loops look a byte up instead of testing it.
enum ByteClass : std::uint8_t {
    NameStart = 1,    // an ASCII byte that may start a name
    NameChar = 2,     // an ASCII byte that may be in a name
    TextStop = 4,     // ends a run of plain text inside an element: '<', '&' or the ']' of "]]>"
    AllowedAscii = 8, // an ASCII character XML allows
};

constexpr std::array<std::uint8_t, 256> byteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    const auto mark = [&](char c, std::uint8_t which) {
        classes[static_cast<unsigned char>(c)] |= which;
    };
    for (char c = 0x20; c != 0x7F; ++c) {
        mark(c, AllowedAscii);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':') {
            mark(c, NameStart | NameChar);
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            mark(c, NameChar);
        }
    }
    for (const char c : {'\x7F', '\t', '\n', '\r'}) {
        mark(c, AllowedAscii);
    }
    for (const char c : {'<', '&', ']'}) {
        mark(c, TextStop);
    }
    return classes;
}();

bool hasClass(char c, ByteClass which) {
    return (byteClasses[static_cast<unsigned char>(c)] & which) != 0;
}

// How many of the eight bytes at `bytes`, which start a character, hold only whole characters
// that XML allows, each ASCII from U+0020 or of two bytes (as the Azerbaijani letters are): 8, 7
// when the last byte starts a character, else 0. Most of a document passes eight bytes at a time;
// 0 sends the caller byte by byte, and may come for bytes that would pass, but a count never
// covers a byte that would not.
std::size_t plainBytes(const char* bytes) {
    // The first byte lowest, whatever the machine's byte order: the scans below compare each byte
    // with the one after it by a shift. Compilers make this one load where the order is the same.
    std::uint64_t word = 0;
    for (int i = 7; i >= 0; --i) {
        word = (word << 8) | static_cast<unsigned char>(bytes[i]);
    }
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t high = ones * 0x80;
    const std::uint64_t top = word & high;
    const std::uint64_t bit6 = (word << 1) & high;
    const std::uint64_t bit5 = (word << 2) & high;
    // An ASCII byte under 0x20 borrows into its own high bit; a borrow from a lower byte can only
    // flag a byte falsely, never hide one.
    const std::uint64_t controls = (word - ones * 0x20) & ~word & high;
    const std::uint64_t leads = top & bit6 & ~bit5;  // 110xxxxx
    const std::uint64_t longer = top & bit6 & bit5;  // 111xxxxx: three or four bytes
    const std::uint64_t continuations = top & ~bit6; // 10xxxxxx
    const std::uint64_t notOverlong = (word ^ (ones * 0xC0)) & (ones * 0xFE); // 0 for C0 and C1
    const std::uint64_t overlong = (notOverlong - ones) & ~notOverlong & high;
    if ((controls | longer | overlong) != 0 || continuations != (leads << 8)) {
        return 0;
    }
    return (leads >> 56) == 0 ? 8 : 7;
}

// Whether the eight bytes at `bytes` may hold one that ends a run of text ('<', '&' or ']');
// false only when none does.
bool mayStopText(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const auto zeroIn = [](std::uint64_t v) { return (v - ones) & ~v & (ones * 0x80); };
    return (zeroIn(word ^ (ones * '<')) | zeroIn(word ^ (ones * '&')) |
            zeroIn(word ^ (ones * ']'))) != 0;
}

// The code point of the strict UTF-8 sequence at `at` and its length; a length of 0 when the bytes
// there are not UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, a
// value past U+10FFFF).
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {0, 0};
        }
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {0, 0};
    }
    return {value, length};
}

class Checker {
public:
    explicit Checker(std::string_view text) : m_text(text) {}

    std::optional<XmlFault> run() {
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_at = 3;
        }
        if (checkCharacters() && prologDeclaration() && document()) {
            return std::nullopt;
        }
        return m_fault;
    }

private:
    // Records the first fault, at the line of byte `at`; always false, to end the caller.
    bool fail(std::size_t at, std::string what) {
        if (!m_fault) {
            const auto end =
                m_text.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_text.size()));
            m_fault = XmlFault{1 + static_cast<int>(std::count(m_text.begin(), end, '\n')),
                               std::move(what)};
        }
        return false;
    }

    bool at(std::string_view literal) const { return m_text.substr(m_at).starts_with(literal); }

    bool atEnd() const { return m_at >= m_text.size(); }

    void skipSpace() {
        while (!atEnd() && isSpace(m_text[m_at])) {
            ++m_at;
        }
    }

    bool checkCharacters() {
        const std::size_t size = m_text.size();
        for (std::size_t i = m_at; i < size;) {
            if (i + 8 <= size) {
                if (const std::size_t plain = plainBytes(m_text.data() + i)) {
                    i += plain;
                    continue;
                }
            }
            if (hasClass(m_text[i], AllowedAscii)) {
                ++i;
                continue;
            }
            const auto lead = static_cast<unsigned char>(m_text[i]);
            if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size &&
                (static_cast<unsigned char>(m_text[i + 1]) & 0xC0u) == 0x80u) {
                i += 2; // U+0080 to U+07FF, such as the Azerbaijani letters: all allowed
                continue;
            }
            const auto [code, length] = decode(m_text, i);
            if (length == 0) {
                return fail(i, "bytes that are not UTF-8");
            }
            if (!isChar(code)) {
                std::array<char, 16> hex{};
                std::snprintf(hex.data(), hex.size(), "U+%04X", static_cast<unsigned>(code));
                return fail(i, std::string("the character ") + hex.data() +
                                   ", which XML does not allow");
            }
            i += length;
        }
        return true;
    }

    // An XML name at the current position, which is passed; empty when none starts there.
    std::string_view name() {
        const std::size_t start = m_at;
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (hasClass(c, m_at == start ? NameStart : NameChar)) {
                ++m_at;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x80) {
                break;
            }
            const auto [code, length] = decode(m_text, m_at);
            if (!(m_at == start ? isNameStart(code) : isNameChar(code))) {
                break;
            }
            m_at += length;
        }
        return m_text.substr(start, m_at - start);
    }

    // Passes everything up to and including `end`, or fails with `unclosed` at `start`.
    bool passTo(std::string_view end, std::size_t start, const char* unclosed) {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string_view::npos) {
            return fail(start, unclosed);
        }
        m_at = found + end.size();
        return true;
    }

    bool prologDeclaration() {
        if (!at("<?xml") ||
            (m_at + 5 < m_text.size() && !isSpace(m_text[m_at + 5]) && m_text[m_at + 5] != '?')) {
            return true;
        }
        return passTo("?>", m_at, "the XML declaration is not closed");
    }

    bool document() {
        std::vector<std::string_view> open;
        bool rootSeen = false;
        bool doctypeSeen = false;
        while (!atEnd()) {
            const std::size_t start = m_at;
            const char c = m_text[m_at];
            if (c == '<') {
                bool ok = true;
                const char next = m_at + 1 < m_text.size() ? m_text[m_at + 1] : '\0';
                if (next == '!' && at("<!--")) {
                    ok = comment();
                } else if (next == '?') {
                    ok = instruction();
                } else if (next == '!' && at("<![CDATA[")) {
                    ok = open.empty() ? fail(start, "a CDATA section outside the root element")
                                      : passTo("]]>", start, "a CDATA section that is not closed");
                } else if (next == '!' && at("<!DOCTYPE")) {
                    ok = (rootSeen || doctypeSeen)
                             ? fail(start, "a document type declaration after the prolog")
                             : doctype();
                    doctypeSeen = true;
                } else if (next == '/') {
                    ok = endTag(open);
                } else {
                    if (open.empty() && rootSeen) {
                        return fail(start, "a second root element");
                    }
                    ok = startTag(open);
                    rootSeen = true;
                }
                if (!ok) {
                    return false;
                }
            } else if (c == '&') {
                if (open.empty() || !reference()) {
                    return fail(start, "text outside the root element");
                }
            } else if (open.empty()) {
                skipSpace();
                if (!atEnd() && m_text[m_at] != '<' && m_text[m_at] != '&') {
                    return fail(m_at, rootSeen ? "text after the root element"
                                               : "text before the root element");
                }
            } else if (!text()) {
                return false;
            }
        }
        if (!open.empty()) {
            return fail(m_text.size(),
                        "the element <" + std::string(open.back()) + "> is not closed");
        }
        return rootSeen || fail(m_text.size(), "no root element");
    }

    // Passes a run of text inside an element, up to the next '<' or '&'.
    bool text() {
        const std::size_t size = m_text.size();
        while (m_at < size) {
            while (m_at + 8 <= size && !mayStopText(m_text.data() + m_at)) {
                m_at += 8;
            }
            while (m_at < size && !hasClass(m_text[m_at], TextStop)) {
                ++m_at;
            }
            if (m_at == size || m_text[m_at] != ']') {
                break;
            }
            if (m_text.substr(m_at).starts_with("]]>")) {
                return fail(m_at, "\"]]>\" in text");
            }
            ++m_at;
        }
        return true;
    }

    bool comment() {
        const std::size_t start = m_at;
        m_at += 4;
        const std::size_t dashes = m_text.find("--", m_at);
        if (dashes == std::string_view::npos) {
            return fail(start, "a comment that is not closed");
        }
        if (dashes + 2 >= m_text.size() || m_text[dashes + 2] != '>') {
            return fail(dashes, "\"--\" inside a comment");
        }
        m_at = dashes + 3;
        return true;
    }

    bool instruction() {
        const std::size_t start = m_at;
        m_at += 2;
        const std::string_view target = name();
        if (target.empty()) {
            return fail(start, "a processing instruction without a target");
        }
        std::string lower(target);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        if (lower == "xml") {
            return fail(start, "an XML declaration that is not at the start of the document");
        }
        if (!at("?>") && (atEnd() || !isSpace(m_text[m_at]))) {
            return fail(start, "a processing instruction whose target is not followed by space");
        }
        return passTo("?>", start, "a processing instruction that is not closed");
    }

    bool doctype() {
        const std::size_t start = m_at;
        m_at += 9;
        char quote = 0;
        for (; !atEnd(); ++m_at) {
            const char c = m_text[m_at];
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                return fail(m_at, "a document type declaration with an internal subset, whose "
                                  "entities would not be expanded");
            } else if (c == '>') {
                ++m_at;
                return true;
            }
        }
        return fail(start, "a document type declaration that is not closed");
    }

    bool startTag(std::vector<std::string_view>& open) {
        const std::size_t start = m_at;
        ++m_at;
        const std::string_view element = name();
        if (element.empty()) {
            return fail(start, "'<' starts no tag (write &lt;)");
        }
        std::vector<std::string_view>& attributes = m_attributes;
        attributes.clear();
        while (true) {
            const std::size_t beforeSpace = m_at;
            skipSpace();
            if (at("/>")) {
                m_at += 2;
                return true;
            }
            if (at(">")) {
                ++m_at;
                open.push_back(element);
                return true;
            }
            if (atEnd()) {
                return fail(start, "the tag <" + std::string(element) + "> is not closed");
            }
            const std::size_t attributeStart = m_at;
            const std::string_view attribute = name();
            if (attribute.empty() || beforeSpace == attributeStart) {
                return fail(m_at,
                            "an unexpected character in the tag <" + std::string(element) + ">");
            }
            if (std::find(attributes.begin(), attributes.end(), attribute) != attributes.end()) {
                return fail(attributeStart, "the attribute " + std::string(attribute) +
                                                " is given twice in <" + std::string(element) +
                                                ">");
            }
            attributes.push_back(attribute);
            if (!attributeValue(element, attribute)) {
                return false;
            }
        }
    }

    bool attributeValue(std::string_view element, std::string_view attribute) {
        // Made only for a fault: most tags have a few attributes, all well-formed.
        const auto where = [&] {
            return " of attribute " + std::string(attribute) + " in <" + std::string(element) + ">";
        };
        skipSpace();
        if (!at("=")) {
            return fail(m_at, "no '='" + where());
        }
        ++m_at;
        skipSpace();
        if (atEnd() || (m_text[m_at] != '"' && m_text[m_at] != '\'')) {
            return fail(m_at, "the value" + where() + " is not quoted");
        }
        const std::size_t start = m_at;
        const char quote = m_text[m_at++];
        const std::size_t size = m_text.size();
        while (!atEnd() && m_text[m_at] != quote) {
            for (char c = m_text[m_at]; c != quote && c != '<' && c != '&';) {
                if (++m_at == size) {
                    break;
                }
                c = m_text[m_at];
            }
            if (atEnd() || m_text[m_at] == quote) {
                break;
            }
            if (m_text[m_at] == '<') {
                return fail(m_at, "'<' in the value" + where());
            }
            if (m_text[m_at] == '&') {
                if (!reference()) {
                    return false;
                }
            }
        }
        if (atEnd()) {
            return fail(start, "the value" + where() + " is not closed");
        }
        ++m_at;
        return true;
    }

    // A reference at '&': to one of the predefined entities or to a character XML allows.
    bool reference() {
        const std::size_t start = m_at;
        ++m_at;
        if (at("#")) {
            ++m_at;
            const bool hex = at("x");
            m_at += hex ? 1 : 0;
            std::uint32_t value = 0;
            std::size_t digits = 0;
            for (; !atEnd(); ++m_at, ++digits) {
                const char c = m_text[m_at];
                int digit = -1;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if (hex && c >= 'a' && c <= 'f') {
                    digit = c - 'a' + 10;
                } else if (hex && c >= 'A' && c <= 'F') {
                    digit = c - 'A' + 10;
                }
                if (digit < 0) {
                    break;
                }
                value = std::min<std::uint32_t>(
                    value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit), 0x110000u);
            }
            if (digits == 0 || !at(";")) {
                return fail(start, "a character reference that is not of the form &#N; or &#xH;");
            }
            ++m_at;
            if (!isChar(static_cast<char32_t>(value))) {
                return fail(start, "a character reference to a character XML does not allow");
            }
            return true;
        }
        const std::string_view entity = name();
        if (entity.empty() || !at(";")) {
            return fail(start, "'&' starts no reference (write &amp;)");
        }
        ++m_at;
        static constexpr std::array<std::string_view, 5> predefined{"lt", "gt", "amp", "apos",
                                                                    "quot"};
        if (std::find(predefined.begin(), predefined.end(), entity) == predefined.end()) {
            return fail(start, "the undefined entity &" + std::string(entity) + ";");
        }
        return true;
    }

    bool endTag(std::vector<std::string_view>& open) {
        const std::size_t start = m_at;
        m_at += 2;
        const std::string_view element = name();
        skipSpace();
        if (element.empty() || !at(">")) {
            return fail(start, "a malformed end tag");
        }
        ++m_at;
        if (open.empty()) {
            return fail(start, "the end tag </" + std::string(element) + "> closes no element");
        }
        if (open.back() != element) {
            return fail(start, "the end tag </" + std::string(element) + "> does not close <" +
                                   std::string(open.back()) + ">");
        }
        open.pop_back();
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::optional<XmlFault> m_fault;
    // The attribute names of the tag being read, kept to reuse their storage from tag to tag.
    std::vector<std::string_view> m_attributes;
};

} // namespace

std::optional<XmlFault> findXmlFault(std::string_view text) {
    return Checker(text).run();
}

} // namespace platform
