// The browser build's regular expressions under node, against the cases the desktop's engine
// passes. Prints each failure and closes with "N passed, N failed".
#include "platform/regex.h"
#include "regex_cases.h"

#include <cstdio>
#include <string>

int main() {
    int passed = 0;
    int failed = 0;
    // Counts one case and carries on after a failure, so that a single run lists them all.
    const auto check = [&](bool ok, const std::string& what) {
        ok ? ++passed : ++failed;
        if (!ok) {
            std::printf("FAILED: %s\n", what.c_str());
        }
    };
    for (const auto& c : regex_cases::searches) {
        const auto regex = platform::Regex::compile(c.pattern);
        const std::string what = std::string(c.pattern) + " in \"" + c.text + "\"";
        // `ok()` comes first so that `value()` is not asked of a failed compilation, which counts
        // as a failure and adds its message.
        check(regex.ok() && regex.value().search(c.text) == c.matches,
              what + (regex.ok() ? "" : ": " + regex.error().message));
    }
    for (const char* pattern : regex_cases::badPatterns) {
        const auto regex = platform::Regex::compile(pattern);
        // Being rejected is not enough: the error must also carry a message.
        check(!regex.ok() && !regex.error().message.empty(),
              std::string("the bad pattern ") + pattern + " compiled");
    }
    auto moved = platform::Regex::compile("[0-9]+");
    const platform::Regex kept = std::move(moved).value();
    // The expression must still work after leaving its result: it finds the 12 and nothing in
    // plain "room".
    check(kept.search("room 12") && !kept.search("room"), "a moved expression");
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
