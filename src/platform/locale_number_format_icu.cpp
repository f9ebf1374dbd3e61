/*
 * Turns a BCP 47 tag into a NumberFormat by asking ICU for the locale's symbols. The tag is
 * parsed, the locale is pinned to Latin digits, and its symbols are loaded and copied out as
 * UTF-8. The format is returned only when the data really belongs to the requested language; a
 * failure at an earlier step gives nullopt.
 */
#include "platform/locale_number_format.h"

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

} // namespace

std::optional<NumberFormat> localeNumberFormat(std::string_view bcp47) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(bcp47.data(), static_cast<std::int32_t>(bcp47.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0')
        return std::nullopt;
    // Digits are always written in ASCII, so the separators must be those of the Latin digits.
    locale.setKeywordValue("numbers", "latn", status);
    icu::DecimalFormatSymbols symbols(locale, status);
    // ICU calls do nothing once status holds a failure, so this check also covers setKeywordValue
    // above.
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU falls back to the default locale's data for languages it does not know.
    const icu::Locale actual = symbols.getLocale(ULOC_ACTUAL_LOCALE, status);
    // Only the language is compared, so a regional tag such as de-AT may be served from plain de
    // data and still pass.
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

} // namespace platform
