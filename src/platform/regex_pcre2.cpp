// Implements Regex with PCRE2: compile builds a pattern once into an owned Compiled, and search
// runs it against a text. The code unit width has to be defined before pcre2.h is included,
// because it selects the 8-bit functions that the unsuffixed names stand for.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/regex.h"

#include <pcre2.h>

namespace platform {

struct Regex::Compiled {
    explicit Compiled(pcre2_code* compiled) : code(compiled) {}
    ~Compiled() { pcre2_code_free(code); }
    // Copying is disabled because two owners would free the same code twice.
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    pcre2_code* code;
};

Regex::Regex(std::unique_ptr<Compiled> compiled) : m_compiled(std::move(compiled)) {}
// Defaulted here, where Compiled is complete, since unique_ptr needs that to delete it.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

Result<Regex> Regex::compile(std::string_view pattern) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP, &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        return Error{reinterpret_cast<const char*>(message) + std::string(" at offset ") +
                     std::to_string(errorOffset)};
    }
    return Regex(std::make_unique<Compiled>(code));
}

bool Regex::search(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> matchData(
        pcre2_match_data_create_from_pattern(m_compiled->code, nullptr), &pcre2_match_data_free);
    if (!matchData)
        return false;
    // Errors such as invalid UTF-8 or an exceeded limit are negative, like "no match", so they all
    // give false.
    return pcre2_match(m_compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                       0, matchData.get(), nullptr) >= 0;
}

} // namespace platform
