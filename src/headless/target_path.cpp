/*
 * Parses the text form of a target into a root and a list of steps to walk down from it. A reader
 * moves one position through the text from left to right: the root form is settled first, by a
 * leading @ or by a dot in the first name, and then a loop takes child names and indexes until the
 * text is used up. The first fault ends the read with a message. No scene is consulted, so a
 * well-formed target may still name nothing.
 */
#include "headless/target_path.h"

#include <charconv>

namespace headless {

namespace {

// Splits the text into the root and the steps, reading one token at a time.
class TargetReader {
public:
    explicit TargetReader(std::string_view text) : text_(text) {}

    platform::Result<TargetPath> read() {
        TargetPath path;
        path.spelling = std::string(text_);
        if (text_.empty()) {
            return platform::Error{"empty target"};
        }
        if (text_.front() == '@') {
            ++pos_;
            TargetPath::Tag tag{readName(), 0};
            if (tag.tag.empty()) {
                return platform::Error{"missing tag after '@' in target '" + path.spelling + "'"};
            }
            // An index right after the tag picks among the tagged objects: @row[1][2] is child 2
            // of the second object tagged row, while @row means the same as @row[0].
            if (peek() == '[') {
                const auto index = readIndex();
                if (!index) {
                    return badIndex(path.spelling);
                }
                tag.index = *index;
            }
            path.root = std::move(tag);
        } else {
            const std::string first = readName();
            if (first.empty()) {
                return platform::Error{"missing name at the start of target '" + path.spelling +
                                       "'"};
            }
            // A dot in the first name makes it a field target, so an object whose own name has a
            // dot cannot be the root by name; child names after a / may contain dots.
            const auto dot = first.find('.');
            if (dot == std::string::npos) {
                path.root = TargetPath::ObjectName{first};
            } else {
                TargetPath::Field field{first.substr(0, dot), first.substr(dot + 1), std::nullopt};
                if (field.component.empty() || field.field.empty() ||
                    field.field.find('.') != std::string::npos) {
                    return platform::Error{"a field target is Component.field, not '" + first +
                                           "'"};
                }
                // The first index belongs to the field and not to the steps: Shop.items[2][0] has
                // field index 2 and one step, child 0.
                if (peek() == '[') {
                    field.index = readIndex();
                    if (!field.index) {
                        return badIndex(path.spelling);
                    }
                }
                path.root = std::move(field);
            }
        }
        // Each pass moves pos_ forward or returns, so the loop ends. A character that starts
        // neither form, such as the b in A[1]b or a stray ], is an error.
        while (pos_ < text_.size()) {
            if (peek() == '[') {
                const auto index = readIndex();
                if (!index) {
                    return badIndex(path.spelling);
                }
                path.steps.emplace_back(TargetPath::ChildIndex{*index});
            } else if (peek() == '/') {
                ++pos_;
                std::string name = readName();
                if (name.empty()) {
                    return platform::Error{"missing child name after '/' in target '" +
                                           path.spelling + "'"};
                }
                path.steps.emplace_back(TargetPath::ChildName{std::move(name)});
            } else {
                return platform::Error{std::string("unexpected '") + peek() + "' in target '" +
                                       path.spelling + "'"};
            }
        }
        return path;
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::string readName() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '/' && text_[pos_] != '[' &&
               text_[pos_] != ']') {
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Reads "[digits]" at the current position.
    std::optional<std::size_t> readIndex() {
        // pos_ must be at the [ on entry; it moves past the ] on success alone.
        const auto close = text_.find(']', pos_);
        if (close == std::string_view::npos || close == pos_ + 1) {
            return std::nullopt;
        }
        std::size_t index = 0;
        const char* first = text_.data() + pos_ + 1;
        const char* last = text_.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // from_chars takes no sign or leading blank for an unsigned type, so [-1] and [ 1] fail
        // here, as do [1x] and a number too large for size_t.
        if (error != std::errc() || end != last) {
            return std::nullopt;
        }
        pos_ = close + 1;
        return index;
    }

    static platform::Error badIndex(const std::string& spelling) {
        return platform::Error{"bad index in target '" + spelling +
                               "': write [N] with N a whole number from 0"};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

platform::Result<TargetPath> parseTargetPath(std::string_view text) {
    return TargetReader(text).read();
}

} // namespace headless
