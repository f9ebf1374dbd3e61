/*
 * Compiles patterns and checks what search answers for a text, what error a bad pattern gives, and
 * that a Regex works once moved out of its result. The searching tests assert ok() before they
 * read value(), so a failed compile ends them there.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

namespace {

using platform::Regex;

TEST(Regex, SearchesAnywhereInTheText) {
    const struct {
        const char* pattern;
        // A std::string because the last row's text holds a zero byte: the explicit length 3 keeps
        // the "b" that a C string would lose.
        std::string text;
        bool matches;
    } cases[] = {
        {"[0-9]", "5", true},
        {"[0-9]", "a", false},
        {"[0-9]", "", false},
        {"b", "abc", true},
        {"^b", "abc", false},
        {"", "", true},
        {"", "x", true},
        {"[.,]", ",", true},
        {"[əğışçöü]", "ə", true},
        {"[a-z]", "ə", false},
        {"\\w", "ş", true}, // Classes know Unicode letters and digits.
        {"\\d", "٣", true},
        {"\\p{Lu}", "Ə", true},
        {".", "\xC3", false}, // Not UTF-8: no match rather than a crash.
        {"a\\x00b", std::string("a\0b", 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " in \"" + c.text + "\"");
        const auto regex = Regex::compile(c.pattern);
        ASSERT_TRUE(regex.ok()) << regex.error().message;
        EXPECT_EQ(regex.value().search(c.text), c.matches);
    }
}

TEST(Regex, ReportsBadPatternsAsCompileFailures) {
    // The last pattern is a lone 0xFF byte, never valid UTF-8: bad encoding must be reported with
    // an offset, as bad syntax is.
    for (const std::string pattern : {"[", "(", "a{2,1}", "*", "\\", "(?<", "\xFF"}) {
        SCOPED_TRACE(pattern);
        const auto regex = Regex::compile(pattern);
        EXPECT_FALSE(regex.ok());
        EXPECT_NE(regex.error().message.find("at offset"), std::string::npos)
            << regex.error().message;
    }
}

TEST(Regex, StaysUsableAfterBeingMoved) {
    auto compiled = Regex::compile("[0-9]+");
    ASSERT_TRUE(compiled.ok());
    const Regex moved = std::move(compiled).value();
    EXPECT_TRUE(moved.search("room 12"));
    EXPECT_FALSE(moved.search("room"));
}

} // namespace
