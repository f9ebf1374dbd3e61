#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The texts a locale uses to write and read numbers, all in UTF-8.
struct NumberFormat {
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string negativeSign;
    std::string positiveSign;
    std::string positiveInfinity;
    std::string negativeInfinity;
    std::string nan;

    // The culture-independent format: ".", ",", "-", "+", "Infinity", "-Infinity", "NaN".
    static NumberFormat invariant();
    // The format of a BCP 47 locale ("az-AZ", "en-US", "ru-RU") from ICU's CLDR data; "C" and
    // "POSIX" give the invariant format. Fails for a malformed tag, one without a language
    // ("und"), or a language ICU has no data for. The negative infinity is the minus sign
    // followed by the infinity symbol.
    [[nodiscard]] static std::optional<NumberFormat> forLocale(std::string_view bcp47);
    // The format of a locale named as BCP 47 does ("az-AZ") or as POSIX does ("az_AZ",
    // "de_DE.UTF-8", "ru_RU@euro", "C.UTF-8"): codeset and modifier are dropped. Fails as
    // forLocale does for names without locale data.
    [[nodiscard]] static std::optional<NumberFormat> forLocaleName(std::string_view name);
    // The format of a POSIX locale name, as forLocaleName; the empty name and unknown locales give
    // the invariant format.
    static NumberFormat forPosixLocale(std::string_view name);
    // The format of the first non-empty of LC_ALL, LC_NUMERIC and LANG, as forPosixLocale.
    static NumberFormat fromEnvironment();

    bool operator==(const NumberFormat&) const = default;
};

} // namespace platform
