#pragma once

// What a regular expression must do on every engine the app is built with: the desktop's test and
// the browser build's check under node read these tables.
#include <string>

namespace regex_cases {

struct Search {
    const char* pattern;
    std::string text;
    bool matches;
};

inline const Search searches[] = {
    {"[0-9]", "5", true},
    {"[0-9]", "a", false},
    {"[0-9]", "", false},
    {"[0-9.,+-]", "-", true}, // the input fields' own pattern
    {"[0-9.,+-]", "ə", false},
    {"b", "abc", true},
    {"^b", "abc", false},
    {"", "", true},
    {"", "x", true},
    {"[.,]", ",", true},
    {"[əğışçöü]", "ə", true},
    {"[a-z]", "ə", false},
    {"\\w", "ş", true}, // Classes know Unicode letters and digits.
    {"[\\w]", "ş", true},
    {"\\W", "ş", false},
    {"\\d", "٣", true},
    {"\\D", "٣", false},
    {"\\p{Lu}", "Ə", true},
    {".", "\xC3", false}, // Not UTF-8: no match rather than a crash.
    {"a\\x00b", std::string("a\0b", 3), true},
};

inline const char* const badPatterns[] = {"[", "(", "a{2,1}", "*", "\\", "(?<", "\xFF"};

} // namespace regex_cases
