#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace launch {

// Long enough for the screens' opening animation (0.25 s) to end before a screenshot is taken.
inline constexpr double defaultScreenshotAfterSeconds = 0.3;
// The longest --after: an hour of scene time, as a script's wait, which runs frame by frame.
inline constexpr double longestScreenshotAfterSeconds = 3600;
// The largest side of a window, in device pixels (--size, else the phone screen, times --scale),
// that the software renderer can hold as one picture.
inline constexpr int largestWindowSide = 16384;

// Window size in logical pixels, as given by --size WxH.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line asks for; unset options take their defaults when the environment is built.
struct Options {
    bool headless = false;
    std::string scene = "Main";
    std::optional<std::string> locale;
    std::optional<std::filesystem::path> store;
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAfterSeconds;
    std::optional<WindowSize> size;
    std::optional<double> scale;
};

struct ShowHelp {};
struct ShowVersion {};

// A refused command line, with the reason in one sentence.
struct CommandLineError {
    std::string message;
};

using CommandLine = std::variant<Options, ShowHelp, ShowVersion, CommandLineError>;

// Reads the arguments after the program name. Every option takes "--name value" or "--name=value".
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text printed by --help.
std::string usage();

} // namespace launch
