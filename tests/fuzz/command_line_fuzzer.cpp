// Reads the input as a command line, arguments separated by zero bytes: every one is refused
// with a reason or gives options within their bounds.
#include "launch/command_line.h"
#include "launch/screen_size.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

// Calls abort itself instead of using assert, so the checks still run in a build with NDEBUG
// defined.
void check(bool held) {
    if (!held) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Begins with one empty argument so that back() is valid from the first byte. Empty input
    // therefore parses a single empty argument, and the bytes a, 0, 0, b give "a", "" and "b".
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += char(data[i]);
        }
    }
    const launch::CommandLine parsed = launch::parseCommandLine(arguments);
    if (const auto* error = std::get_if<launch::CommandLineError>(&parsed)) {
        check(!error->message.empty());
    } else if (const auto* options = std::get_if<launch::Options>(&parsed)) {
        check(!options->scene.empty());
        check(!options->store || !options->store->empty());
        check(!options->screenshotAfterSeconds ||
              (*options->screenshotAfterSeconds >= 0 &&
               *options->screenshotAfterSeconds <= launch::longestScreenshotAfterSeconds));
        // An absent scale counts as 1 and an absent size as the phone's, so the window bound below
        // is also checked when only one of them was given.
        const double scale = options->scale.value_or(1);
        // A NaN scale fails here too, since its comparisons are false.
        check(scale > 0);
        const double width =
            options->size ? options->size->width : double(launch::phoneScreenSize.width);
        const double height =
            options->size ? options->size->height : double(launch::phoneScreenSize.height);
        check(width * scale <= launch::largestWindowSide &&
              height * scale <= launch::largestWindowSide);
    }
    return 0;
}
