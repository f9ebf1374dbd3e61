#pragma once

#include "platform/number_format.h"

#include <optional>
#include <string_view>

namespace platform {

// NumberFormat::forLocale for a tag other than "C" and "POSIX", from the platform's locale data:
// ICU's CLDR data in the desktop build, the browser's Intl.NumberFormat in the web build.
[[nodiscard]] std::optional<NumberFormat> localeNumberFormat(std::string_view bcp47);

} // namespace platform
