/*
 * Tests that a number format can be found from a locale tag, a POSIX locale name or the
 * environment variables, and that formatted output follows it. The lookups differ in how they
 * fail: forLocale and forLocaleName return an empty optional for an unknown locale, while
 * forPosixLocale falls back to the invariant format, as fromEnvironment does when no variable is
 * set. The environment test needs a fixture, because the variables it changes belong to the whole
 * process.
 */
#include "platform/number_format.h"
#include "platform/number_formatting.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

using platform::NumberFormat;

TEST(NumberFormat, InvariantFormat) {
    EXPECT_EQ(NumberFormat::invariant(),
              (NumberFormat{".", ",", "-", "+", "Infinity", "-Infinity", "NaN"}));
}

TEST(NumberFormat, ComesFromTheLocaleData) {
    const auto azerbaijani = NumberFormat::forLocale("az-AZ");
    // Ends the test on an empty optional, since dereferencing one below would be undefined
    // behaviour.
    ASSERT_TRUE(azerbaijani);
    EXPECT_EQ(*azerbaijani, (NumberFormat{",", ".", "-", "+", "∞", "-∞", "NaN"}));

    const auto american = NumberFormat::forLocale("en-US");
    ASSERT_TRUE(american);
    EXPECT_EQ(american->decimalSeparator, ".");
    EXPECT_EQ(american->groupSeparator, ",");

    const auto russian = NumberFormat::forLocale("ru-RU");
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->decimalSeparator, ",");
    // Russian groups digits with a no-break space, which the escape keeps distinct from an ASCII
    // space.
    EXPECT_EQ(russian->groupSeparator, "\u00A0");
    EXPECT_EQ(russian->nan, "не\u00A0число");

    // Locales whose own digits are not Latin still give the separators used with ASCII digits.
    const auto arabic = NumberFormat::forLocale("ar-EG");
    ASSERT_TRUE(arabic);
    EXPECT_EQ(arabic->decimalSeparator, ".");
}

TEST(NumberFormat, RefusesTagsWithoutLocaleData) {
    // These two names count as known and give the invariant format, while the tags in the loop
    // give no value at all.
    EXPECT_EQ(NumberFormat::forLocale("C"), NumberFormat::invariant());
    EXPECT_EQ(NumberFormat::forLocale("POSIX"), NumberFormat::invariant());
    for (const char* tag : {"", "not a tag", "az_AZ!", "xx-YY", "und"}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(NumberFormat::forLocale(tag).has_value());
    }
}

TEST(NumberFormat, ReadsPosixLocaleNames) {
    const NumberFormat azerbaijani = *NumberFormat::forLocale("az-AZ");
    const struct {
        const char* name;
        // Brace initialization of this aggregate keeps a temporary bound here alive as long as the
        // array, so entries may call invariant() in place.
        const NumberFormat& expected;
    } cases[] = {
        {"az_AZ.UTF-8", azerbaijani},
        {"az_AZ@latin", azerbaijani},
        {"az", azerbaijani},
        {"C", NumberFormat::invariant()},
        {"C.UTF-8", NumberFormat::invariant()},
        {"POSIX", NumberFormat::invariant()},
        {"", NumberFormat::invariant()},
        {"xx_YY.UTF-8", NumberFormat::invariant()},
    };
    // The encoding after the dot and the modifier after the @ do not change the result. Empty and
    // unknown names give the invariant format instead of an error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberFormat::forPosixLocale(c.name), c.expected);
    }
}

TEST(NumberFormat, TakesLocaleNamesInEitherFormAndRefusesUnknownOnes) {
    const NumberFormat azerbaijani = *NumberFormat::forLocale("az-AZ");
    const NumberFormat german = *NumberFormat::forLocale("de-DE");
    const struct {
        const char* name;
        std::optional<NumberFormat> expected;
    } cases[] = {
        {"az-AZ", azerbaijani},
        {"az_AZ", azerbaijani},
        {"de_DE.UTF-8", german},
        {"C.UTF-8", NumberFormat::invariant()},
        {"POSIX", NumberFormat::invariant()},
        {"xx_YY.UTF-8", std::nullopt},
        {"", std::nullopt},
        {".UTF-8", std::nullopt},
    };
    // Here an empty or unknown name gives nullopt, so a caller can tell it from "C". ".UTF-8"
    // fails too, because nothing is left before the encoding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberFormat::forLocaleName(c.name), c.expected);
    }
}

// Sets locale variables for one test and restores them afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    static constexpr const char* variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    LocaleEnvironment() {
        for (const char* name : variables) {
            // The value is copied before unsetenv, as the pointer from getenv need not survive a
            // change to the environment. A variable that was not set gets no entry.
            if (const char* value = std::getenv(name))
                m_saved[name] = value;
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() override {
        for (const char* name : variables) {
            // A missing entry means the variable was unset before the test, so it is removed
            // again; one that was set but empty comes back empty.
            if (const auto saved = m_saved.find(name); saved != m_saved.end())
                setenv(name, saved->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::map<std::string, std::string> m_saved;
};

// Each step keeps the variables set before it, so every new value has to win over the older ones.
// LC_ALL comes before LC_NUMERIC, and LC_NUMERIC before LANG.
TEST_F(LocaleEnvironment, FollowsThePosixPrecedence) {
    EXPECT_EQ(NumberFormat::fromEnvironment(), NumberFormat::invariant());
    setenv("LANG", "az_AZ.UTF-8", 1);
    EXPECT_EQ(NumberFormat::fromEnvironment().decimalSeparator, ",");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(NumberFormat::fromEnvironment().decimalSeparator, ".");
    setenv("LC_ALL", "", 1); // An empty variable does not count.
    EXPECT_EQ(NumberFormat::fromEnvironment().decimalSeparator, ".");
    // The comma can only come from LC_ALL, since LC_NUMERIC still names en_US with its point.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(NumberFormat::fromEnvironment().decimalSeparator, ",");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(NumberFormat::fromEnvironment(), NumberFormat::invariant());
}

TEST(NumberFormat, LocalesWithDifferentSeparatorsFormatResultsDifferently) {
    const struct {
        const char* locale;
        const char* fixed;
        const char* general;
    } cases[] = {
        {"az-AZ", "24,22", "72,5"},
        {"en-US", "24.22", "72.5"},
        {"ru-RU", "24,22", "72,5"},
        {"de-DE", "24,22", "72,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto format = NumberFormat::forLocale(c.locale);
        ASSERT_TRUE(format);
        EXPECT_EQ(platform::formatFixed2(24.224f, *format), c.fixed);
        EXPECT_EQ(platform::formatGeneral(72.5f, *format), c.general);
        // The expected text takes the minus sign from the format itself, so the check also holds
        // for a locale that does not use the ASCII hyphen.
        EXPECT_EQ(platform::formatFixed2(-std::numeric_limits<float>::infinity(), *format),
                  format->negativeSign + "∞");
    }
}

} // namespace
