#include "platform/locale_number_format.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>

namespace platform {

namespace {

// Writes the locale's symbols with Latin digits, separated by line feeds (decimal, group, minus,
// plus, infinity, not-a-number), into `out` and returns their length in bytes; -1 for a malformed
// tag, one without a language, or a language the browser has no data for (Intl would fall back to
// its default locale).
// clang-format off
EM_JS(int, intlNumberSymbols, (const char* tag, char* out, int capacity), {
    let locale;
    try {
        locale = Intl.getCanonicalLocales(UTF8ToString(tag))[0];
    } catch (error) {
        return -1;
    }
    const language = new Intl.Locale(locale).language;
    if (!language || language === "und" || Intl.NumberFormat.supportedLocalesOf([locale]).length === 0)
        return -1;
    const part = (number, type, options) => {
        const format = new Intl.NumberFormat(locale, Object.assign({numberingSystem: "latn"}, options));
        const found = format.formatToParts(number).find(p => p.type === type);
        return found ? found.value : "";
    };
    const grouped = {useGrouping: true, minimumFractionDigits: 1};
    const text = [part(-1234567.5, "decimal", grouped), part(-1234567.5, "group", grouped),
                  part(-1, "minusSign"), part(1, "plusSign", {signDisplay: "always"}),
                  part(Infinity, "infinity"), part(NaN, "nan")].join("\n");
    stringToUTF8(text, out, capacity);
    return lengthBytesUTF8(text);
});
// clang-format on

// True for a tag of the Azerbaijani language: "az", "az-AZ", "az-Latn-AZ" in any letter case.
bool isAzerbaijani(std::string_view tag) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return tag.size() >= 2 && lower(tag[0]) == 'a' && lower(tag[1]) == 'z' &&
           (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
}

// CLDR's number symbols for "az". Some browsers (Debian's Chromium among them) accept the
// language but lack its number data, and would write the app's own language's numbers with the
// root locale's point; Azerbaijani never writes a decimal point, so such an answer is set aside.
NumberFormat azerbaijani() {
    return NumberFormat{",", ".", "-", "+", "∞", "-∞", "NaN"};
}

} // namespace

std::optional<NumberFormat> localeNumberFormat(std::string_view bcp47) {
    const std::string tag(bcp47);
    std::array<char, 256> buffer{};
    const int length = intlNumberSymbols(tag.c_str(), buffer.data(), buffer.size());
    if (length < 0 || length >= static_cast<int>(buffer.size()))
        return isAzerbaijani(tag) ? std::optional(azerbaijani()) : std::nullopt;
    std::array<std::string, 6> symbols;
    std::size_t index = 0;
    for (const char c : std::string_view(buffer.data(), static_cast<std::size_t>(length))) {
        if (c == '\n' && index + 1 < symbols.size())
            ++index;
        else
            symbols[index] += c;
    }
    const auto& [decimal, group, minus, plus, infinity, nan] = symbols;
    if (isAzerbaijani(tag) && decimal != ",") {
        return azerbaijani();
    }
    return NumberFormat{decimal, group, minus, plus, infinity, minus + infinity, nan};
}

} // namespace platform
