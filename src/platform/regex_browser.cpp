#include "platform/regex.h"

#include <array>
#include <emscripten/emscripten.h>

namespace platform {
namespace {

// Compiles the UTF-8 `pattern` into a RegExp kept in the module's table and returns its id, or
// writes the reason into `error` and returns -1. \d, \D, \w and \W are rewritten to the Unicode
// classes the desktop's engine gives them (inside a bracket, \D and \W stay JavaScript's own).
// clang-format off
EM_JS(int, regexCompile, (const char* pattern, int length, char* error, int capacity), {
    const fail = (message) => { stringToUTF8(message, error, capacity); return -1; };
    let source;
    try {
        source = new TextDecoder("utf-8", { fatal: true }).decode(HEAPU8.subarray(pattern, pattern + length));
    } catch (e) {
        return fail("the pattern is not valid UTF-8");
    }
    // The engine that copies this text into the page cannot carry a backslash: it is made here.
    const b = String.fromCharCode(92);
    const unicode = { d: [b + "p{Nd}", b + "p{Nd}"], D: [b + "P{Nd}", b + "D"],
                      w: ["[" + b + "p{L}" + b + "p{N}_]", b + "p{L}" + b + "p{N}_"],
                      W: ["[^" + b + "p{L}" + b + "p{N}_]", b + "W"] };
    let rewritten = "";
    let inBracket = false;
    for (let i = 0; i < source.length; i++) {
        const c = source[i];
        if (c === b && i + 1 < source.length) {
            const escaped = source[++i];
            rewritten += unicode[escaped] ? unicode[escaped][inBracket ? 1 : 0] : c + escaped;
            continue;
        }
        if (c === "[") inBracket = true;
        else if (c === "]") inBracket = false;
        rewritten += c;
    }
    let regex;
    try {
        regex = new RegExp(rewritten, "u");
    } catch (e) {
        return fail(e.message);
    }
    const table = Module.vitanorRegexes || (Module.vitanorRegexes = { next: 1, byId: new Map() });
    const id = table.next++;
    table.byId.set(id, regex);
    return id;
});

// Whether the RegExp `id` matches anywhere in the UTF-8 `text`; text that is not UTF-8 does not.
EM_JS(int, regexSearch, (int id, const char* text, int length), {
    let decoded;
    try {
        decoded = new TextDecoder("utf-8", { fatal: true }).decode(HEAPU8.subarray(text, text + length));
    } catch (e) {
        return 0;
    }
    return Module.vitanorRegexes.byId.get(id).test(decoded) ? 1 : 0;
});

EM_JS(void, regexFree, (int id), { Module.vitanorRegexes.byId.delete(id); });
// clang-format on

} // namespace

struct Regex::Compiled {
    explicit Compiled(int regexId) : id(regexId) {}
    ~Compiled() { regexFree(id); }
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    int id;
};

Regex::Regex(std::unique_ptr<Compiled> compiled) : m_compiled(std::move(compiled)) {}
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

Result<Regex> Regex::compile(std::string_view pattern) {
    std::array<char, 256> error{};
    const int id = regexCompile(pattern.data(), static_cast<int>(pattern.size()), error.data(),
                                static_cast<int>(error.size()));
    if (id < 0) {
        return Error{error.data()};
    }
    return Regex(std::make_unique<Compiled>(id));
}

bool Regex::search(std::string_view text) const {
    return regexSearch(m_compiled->id, text.data(), static_cast<int>(text.size())) != 0;
}

} // namespace platform
