#pragma once

#include "platform/result.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A compiled regular expression over UTF-8 text, whose classes \d and \w know Unicode digits and
// letters. On the desktop the syntax is PCRE2's; in the browser the expression is the browser's
// own (JavaScript's, in Unicode mode), which shares the character classes, escapes, anchors and
// quantifiers the scenes use. Move-only; searching does not change it.
class Regex {
public:
    // Compiles `pattern`; fails with the reason when it is not a valid expression or not valid
    // UTF-8.
    static Result<Regex> compile(std::string_view pattern);

    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    ~Regex();

    // Whether the expression matches anywhere in `text`. Text that is not valid UTF-8, or a
    // search that exceeds the matching limits, does not match.
    [[nodiscard]] bool search(std::string_view text) const;

private:
    struct Compiled; // the engine's compiled form
    explicit Regex(std::unique_ptr<Compiled> compiled);

    std::unique_ptr<Compiled> m_compiled;
};

} // namespace platform
