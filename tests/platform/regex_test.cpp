/*
 * Runs the shared tables through compile and search: a good pattern must find or miss its text,
 * and a bad one must give an error that names an offset. A compiled expression must also survive a
 * move.
 */
#include "platform/regex.h"
#include "regex_cases.h"

#include <gtest/gtest.h>

namespace {

using platform::Regex;

TEST(Regex, SearchesAnywhereInTheText) {
    for (const auto& c : regex_cases::searches) {
        SCOPED_TRACE(std::string(c.pattern) + " in \"" + c.text + "\"");
        const auto regex = Regex::compile(c.pattern);
        ASSERT_TRUE(regex.ok()) << regex.error().message;
        EXPECT_EQ(regex.value().search(c.text), c.matches);
    }
}

TEST(Regex, ReportsBadPatternsAsCompileFailures) {
    for (const std::string pattern : regex_cases::badPatterns) {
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
    // The expression leaves the result it was compiled into, so searching must not depend on its
    // old address.
    const Regex moved = std::move(compiled).value();
    EXPECT_TRUE(moved.search("room 12"));
    EXPECT_FALSE(moved.search("room"));
}

} // namespace
