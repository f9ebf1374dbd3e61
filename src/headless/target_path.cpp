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
        auto root =
            text_.front() == '@' ? readTagRoot(path.spelling) : readNamedRoot(path.spelling);
        if (!root) {
            return root.error();
        }
        path.root = std::move(root).value();
        while (pos_ < text_.size()) {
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
        ++pos_;
        TargetPath::Tag tag{readName(), 0};
        if (tag.tag.empty()) {
            return platform::Error{"missing tag after '@' in target '" + spelling + "'"};
        }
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
            return TargetPath::Root{TargetPath::ObjectName{first}};
        }
        TargetPath::Field field{first.substr(0, dot), first.substr(dot + 1), std::nullopt};
        if (field.component.empty() || field.field.empty() ||
            field.field.find('.') != std::string::npos) {
            return platform::Error{"a field target is Component.field, not '" + first + "'"};
        }
        if (peek() == '[') {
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
            ++pos_;
            std::string name = readName();
            if (name.empty()) {
                return platform::Error{"missing child name after '/' in target '" + spelling + "'"};
            }
            return TargetPath::Step{TargetPath::ChildName{std::move(name)}};
        }
        return platform::Error{std::string("unexpected '") + peek() + "' in target '" + spelling +
                               "'"};
    }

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
        const auto close = text_.find(']', pos_);
        if (close == std::string_view::npos || close == pos_ + 1) {
            return std::nullopt;
        }
        std::size_t index = 0;
        const char* first = text_.data() + pos_ + 1;
        const char* last = text_.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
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
