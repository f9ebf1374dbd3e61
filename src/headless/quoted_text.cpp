/*
 * Converts text to and from the quoted form used in scripts and transcripts. The two directions
 * share the same four escapes, so reading what quote() wrote gives back the original text.
 */
#include "headless/quoted_text.h"

namespace headless {

// Other characters pass unchanged, carriage returns included.
std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

namespace {

// Strips spaces and tabs only. The result is a view into the argument, not a copy.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::string> readTextArgument(std::string_view argument) {
    const std::string_view text = trimmed(argument);
    // Without an opening quote the text is taken literally, backslashes included. An empty
    // argument gives an empty string, not nullopt.
    if (text.empty() || text.front() != '"') {
        return std::string(text);
    }
    std::string result;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // The closing quote must come last, so "a" b is malformed. Blanks after the quote were
            // trimmed earlier and do no harm.
            if (i + 1 != text.size()) {
                return std::nullopt;
            }
            return result;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        // Steps onto the escaped character; a backslash at the very end has none.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '"':
            result += '"';
            break;
        case '\\':
            result += '\\';
            break;
        case 'n':
            result += '\n';
            break;
        case 't':
            result += '\t';
            break;
        default:
            return std::nullopt;
        }
    }
    // The text ran out before a closing quote.
    return std::nullopt;
}

} // namespace headless
