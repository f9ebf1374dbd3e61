/*
 * Formats an error as text, using the line number only when a file is named.
 */
#include "platform/result.h"

namespace platform {

std::string Error::describe() const {
    if (file.empty()) {
        return message;
    }
    if (line <= 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ": " + message;
}

} // namespace platform
