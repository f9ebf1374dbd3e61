#pragma once

#include "platform/result.h"

#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

namespace platform {

// A compiled regular expression (PCRE2 syntax, UTF-8, Unicode properties for \d, \w and
// classes). Move-only; searching does not change it.
class Regex {
public:
    // Compiles `pattern`; fails with the reason and its byte offset when it is not a valid
    // expression or not valid UTF-8.
    static Result<Regex> compile(std::string_view pattern);

    // Whether the expression matches anywhere in `text`. Text that is not valid UTF-8, or a
    // search that exceeds the matching limits, does not match.
    [[nodiscard]] bool search(std::string_view text) const;

private:
    struct CodeDeleter {
        void operator()(pcre2_real_code_8* code) const;
    };
    explicit Regex(pcre2_real_code_8* code) : m_code(code) {}

    std::unique_ptr<pcre2_real_code_8, CodeDeleter> m_code;
};

} // namespace platform
