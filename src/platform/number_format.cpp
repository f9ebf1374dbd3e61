/*
 * Finds the number symbols for a locale name, in layers that each accept looser input. The
 * environment lookup hands its name to forPosixLocale, which relies on forLocaleName to reduce it
 * to a tag, and forLocale reads ICU's symbols for that tag. Failure travels back as nullopt until
 * forPosixLocale replaces it with the invariant format, so the two outer calls always give a
 * usable format.
 */
#include "platform/number_format.h"

#include <cstdlib>
#include <string>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace platform {

namespace {

std::string symbolText(const icu::DecimalFormatSymbols& symbols,
                       icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    std::string text;
    symbols.getSymbol(symbol).toUTF8String(text);
    return text;
}

bool isInvariantLocaleName(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX";
}

} // namespace

NumberFormat NumberFormat::invariant() {
    return {".", ",", "-", "+", "Infinity", "-Infinity", "NaN"};
}

std::optional<NumberFormat> NumberFormat::forLocale(std::string_view bcp47) {
    if (bcp47 == "C" || bcp47 == "POSIX")
        return invariant();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(bcp47.data(), static_cast<std::int32_t>(bcp47.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0')
        return std::nullopt;
    // Digits are always written in ASCII, so the separators must be those of the Latin digits.
    locale.setKeywordValue("numbers", "latn", status);
    icu::DecimalFormatSymbols symbols(locale, status);
    // Covers setKeywordValue too, since ICU calls do nothing once status holds a failure.
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU falls back to the default locale's data for languages it does not know.
    const icu::Locale actual = symbols.getLocale(ULOC_ACTUAL_LOCALE, status);
    // A mismatch means the symbols come from some other language's data. The region is not
    // compared, so de-AT passes on plain de data.
    if (U_FAILURE(status) || std::string_view(actual.getLanguage()) != locale.getLanguage())
        return std::nullopt;

    using Symbol = icu::DecimalFormatSymbols;
    const std::string minus = symbolText(symbols, Symbol::kMinusSignSymbol);
    const std::string infinity = symbolText(symbols, Symbol::kInfinitySymbol);
    return NumberFormat{symbolText(symbols, Symbol::kDecimalSeparatorSymbol),
                        symbolText(symbols, Symbol::kGroupingSeparatorSymbol),
                        minus,
                        symbolText(symbols, Symbol::kPlusSignSymbol),
                        infinity,
                        minus + infinity,
                        symbolText(symbols, Symbol::kNaNSymbol)};
}

std::optional<NumberFormat> NumberFormat::forLocaleName(std::string_view name) {
    // Without a dot or at sign the search gives npos and substr keeps the whole name. For
    // "de_DE.UTF-8" the base is "de_DE" and the tag "de-DE"; "C.UTF-8" becomes "C" and is caught
    // below.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX")
        return invariant();
    std::string tag(base);
    for (char& c : tag) {
        if (c == '_')
            c = '-';
    }
    return forLocale(tag);
}

NumberFormat NumberFormat::forPosixLocale(std::string_view name) {
    if (isInvariantLocaleName(name))
        return invariant();
    return forLocaleName(name).value_or(invariant());
}

NumberFormat NumberFormat::fromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when its locale is unknown: the result is
        // then the invariant format and later variables are not tried.
        if (value != nullptr && *value != '\0')
            return forPosixLocale(value);
    }
    return invariant();
}

} // namespace platform
