#include "platform/number_format.h"

#include "platform/locale_number_format.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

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
    return localeNumberFormat(bcp47);
}

std::optional<NumberFormat> NumberFormat::forLocaleName(std::string_view name) {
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
        if (value != nullptr && *value != '\0')
            return forPosixLocale(value);
    }
    return invariant();
}

} // namespace platform
