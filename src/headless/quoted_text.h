#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace headless {

// Writes text between double quotes with ", \, newline and tab escaped as \", \\, \n and \t.
std::string quote(std::string_view text);

// Reads a text argument of a script line: a quoted text (with the escapes of quote()) that must end
// the line, or else the line itself with surrounding white space removed. nullopt for a malformed
// quote.
std::optional<std::string> readTextArgument(std::string_view argument);

} // namespace headless
