// Reads the input as one line of a headless script: every line is a command, a comment or an
// error with a reason, whatever its bytes.
#include "headless/script_command.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const headless::ScriptLine parsed = headless::parseScriptLine(line);
    if (const auto* error = std::get_if<headless::ScriptError>(&parsed);
        error != nullptr && error->message.empty()) {
        std::abort();
    }
    return 0;
}
