/*
 * Turns the program's arguments into a set of options, a request for help or the version, or an
 * error message. Each argument is matched in turn, and options that take a value are looked up in
 * a table whose setters convert and store it. Combinations are checked after the last argument, so
 * the order in which options are given does not matter to those checks. Anything unacceptable is
 * thrown as Refused from wherever it is noticed and becomes the returned error in
 * parseCommandLine, the one place that catches it.
 */
#include "launch/command_line.h"

#include "launch/screen_size.h"
#include "platform/char_conv.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace launch {

namespace {

// Thrown with the complete message for the user. It is not derived from std::exception, so a
// handler for that type would not catch it; throw it only from code that runs inside the try block
// of parseCommandLine.
struct Refused {
    std::string message;
};

std::optional<double> readDecimal(const std::string& text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = platform::fromChars(text.data(), last, value);
    // The whole text has to be used up, so "1.5s" is refused, and so are infinity and
    // not-a-number, which would slip through range checks such as "below 0".
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Works on a view that may end in the middle of a longer string, so the end pointer, not a
// terminating zero, bounds the reading. Zero, negative, overflowing and empty input all give no
// value.
std::optional<int> readPositive(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || value <= 0) {
        return std::nullopt;
    }
    return value;
}

WindowSize readSize(const std::string& text) {
    const auto x = text.find('x');
    // Splits at the first 'x': "1080x1920" gives 1080 and 1920. In "1x2x3" the height part is
    // "2x3", which is not read to its end, so the size is refused by the throw below, as is a text
    // without 'x'.
    if (x != std::string::npos) {
        const auto width = readPositive(std::string_view(text).substr(0, x));
        const auto height = readPositive(std::string_view(text).substr(x + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw Refused{"--size needs WIDTHxHEIGHT in whole pixels, e.g. 1080x1920, not '" + text + "'"};
}

// `option` serves only the message. Zero is accepted or refused as `zeroAllowed` says: a wait of 0
// seconds makes sense, a scale of 0 does not.
double readPositiveDecimal(const std::string& option, const std::string& text, bool zeroAllowed) {
    const auto value = readDecimal(text);
    if (!value || *value < 0 || (!zeroAllowed && *value == 0)) {
        throw Refused{option + " needs a " + (zeroAllowed ? "number from 0" : "number above 0") +
                      ", not '" + text + "'"};
    }
    return *value;
}

using Setter = std::function<void(Options&, const std::string&)>;

// Options that take a value, and how each is stored.
const std::map<std::string, Setter>& valueOptions() {
    // Built on the first call and kept for the rest of the run. A setter overwrites what is there,
    // so when an option is given twice the last value counts.
    static const std::map<std::string, Setter> table = {
        {"--scene", [](Options& o, const std::string& v) { o.scene = v; }},
        {"--locale", [](Options& o, const std::string& v) { o.locale = v; }},
        {"--store",
         [](Options& o, const std::string& v) {
             // Refused here because checkCombination does not look at the store; an empty scene
             // name is caught there instead.
             if (v.empty()) {
                 throw Refused{"--store needs a file name"};
             }
             o.store = v;
         }},
        {"--resources", [](Options& o, const std::string& v) { o.resources = v; }},
        {"--script", [](Options& o, const std::string& v) { o.script = v; }},
        {"--screenshot", [](Options& o, const std::string& v) { o.screenshot = v; }},
        {"--after",
         [](Options& o, const std::string& v) {
             o.screenshotAfterSeconds = readPositiveDecimal("--after", v, true);
             // Checked once the value is stored. That is harmless, since the throw makes
             // parseCommandLine drop the options altogether.
             if (*o.screenshotAfterSeconds > longestScreenshotAfterSeconds) {
                 throw Refused{"--after takes at most " +
                               std::to_string(int(longestScreenshotAfterSeconds)) +
                               " seconds (an hour of scene time), not '" + v + "'"};
             }
         }},
        {"--size", [](Options& o, const std::string& v) { o.size = readSize(v); }},
        {"--scale",
         [](Options& o, const std::string& v) {
             o.scale = readPositiveDecimal("--scale", v, false);
         }},
    };
    return table;
}

// Refuses combinations that cannot be carried out, so that nothing given is ignored.
void checkCombination(const Options& options) {
    // Reached with "--scene=" or an empty argument after "--scene".
    if (options.scene.empty()) {
        throw Refused{"--scene needs a scene name"};
    }
    if (options.screenshotAfterSeconds && !options.screenshot) {
        throw Refused{"--after needs --screenshot"};
    }
    if (options.headless && options.screenshot) {
        throw Refused{"--screenshot needs the window: the headless mode draws nothing"};
    }
    if (options.headless && (options.size || options.scale)) {
        throw Refused{"--size and --scale need the window: the headless mode draws nothing"};
    }
    // With a window, a script is accepted only together with a screenshot; in headless mode it
    // needs nothing else.
    if (!options.headless && options.script && !options.screenshot) {
        throw Refused{"--script runs with --headless or --screenshot"};
    }
    // Without --size the window opens at the phone screen's size.
    const double width = options.size ? options.size->width : double(phoneScreenSize.width);
    // Width and height are held as double, so multiplying a huge size by the scale cannot overflow
    // an int.
    const double height = options.size ? options.size->height : double(phoneScreenSize.height);
    const double scale = options.scale.value_or(1);
    // Each side is checked by itself, and a side exactly at the limit passes. For 1080x1920 at
    // scale 2 the compared values are 2160 and 3840. Without --size the phone screen's sides are
    // used, so a large --scale alone can be refused too.
    if (width * scale > largestWindowSide || height * scale > largestWindowSide) {
        throw Refused{"--size (else " + std::to_string(int(phoneScreenSize.width)) + "x" +
                      std::to_string(int(phoneScreenSize.height)) +
                      ") times --scale gives at most " + std::to_string(largestWindowSide) +
                      " pixels a side"};
    }
}

} // namespace

// Expects the arguments without the program's own name, which would be refused as an unknown
// option. An empty list is valid and gives the defaults, provided they pass checkCombination.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // Help and version return at once: later arguments are not read and combinations not
            // checked. A wrong argument before them is still reported first.
            if (argument == "--help" || argument == "-h") {
                return ShowHelp{};
            }
            if (argument == "--version") {
                return ShowVersion{};
            }
            if (argument == "--headless") {
                options.headless = true;
                continue;
            }
            // Both "--store=FILE" and "--store FILE" are accepted. The split is at the first '=',
            // so "--store=a=b" stores "a=b"; without one, substr takes the whole argument as the
            // name.
            const auto equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            const auto setter = valueOptions().find(name);
            if (setter == valueOptions().end()) {
                throw Refused{"unknown option '" + name + "'"};
            }
            if (equals != std::string::npos) {
                setter->second(options, argument.substr(equals + 1));
            } else if (i + 1 < arguments.size()) {
                // Moving the index on keeps the value from being read as an option in the next
                // round. The value is taken whatever it begins with, so "--after -1" reaches the
                // setter and gets its message about the range.
                setter->second(options, arguments[++i]);
            } else {
                throw Refused{name + " needs a value"};
            }
        }
        checkCombination(options);
    } catch (const Refused& refused) {
        return CommandLineError{refused.message};
    }
    return options;
}

// Written by hand and not derived from the option table, so an option added or changed there has
// to be changed here as well.
std::string usage() {
    return "Usage: vitanor [--headless] [--scene NAME] [--locale NAME] [--store FILE]\n"
           "               [--resources DIR] [--script FILE] [--screenshot FILE]\n"
           "               [--after SECONDS] [--size WxH] [--scale F] [--help] [--version]\n"
           "\n"
           "  --headless         run without a window; the clock moves only with the script\n"
           "  --scene NAME       scene to load from DIR/scenes/NAME.xml (default Main)\n"
           "  --locale NAME      number format of a locale, e.g. az-AZ (default: from LC_ALL,\n"
           "                     LC_NUMERIC or LANG)\n"
           "  --store FILE       settings file (default: vitanor/settings under the XDG config "
           "folder)\n"
           "  --resources DIR    resource folder (default: resources beside the executable)\n"
           "  --script FILE      headless commands to run after start-up, one per line\n"
           "  --screenshot FILE  save a picture of the window, then quit\n"
           "  --after SECONDS    wait this long before the screenshot (default 0.3, the end of\n"
           "                     the opening animation)\n"
           "  --size WxH         window size in logical pixels (default 420x860)\n"
           "  --scale F          user-interface scale factor\n"
           "  --help             show this text\n"
           "  --version          show the version\n";
}

} // namespace launch
