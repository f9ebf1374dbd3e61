/*
 * Tests that parseCommandLine turns a list of arguments into one result: options, a request for
 * help, a request for the version, or an error with a message. The tests pick the expected
 * alternative out of the variant and compare its fields. Where an error is expected, they look for
 * a piece of its text, so the rest of the wording may change.
 */
#include "launch/command_line.h"

#include <gtest/gtest.h>

namespace launch {
namespace {

CommandLine parsed(std::vector<std::string> arguments) {
    return parseCommandLine(arguments);
}

TEST(CommandLine, DefaultsToTheWindowedMainScene) {
    // The list leaves out the program's name, so an empty one is a start without arguments.
    // std::get throws when the result is not Options, which fails the test.
    const auto options = std::get<Options>(parsed({}));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.scene, "Main");
    EXPECT_FALSE(options.resources.has_value());
    EXPECT_FALSE(options.store.has_value());
    EXPECT_FALSE(options.locale.has_value());
}

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    const auto headless =
        std::get<Options>(parsed({"--headless", "--scene", "Test", "--locale=az-AZ", "--store",
                                  "/tmp/s", "--resources=/r", "--script", "steps.txt"}));
    EXPECT_TRUE(headless.headless);
    EXPECT_EQ(headless.scene, "Test");
    EXPECT_EQ(headless.locale, "az-AZ");
    EXPECT_EQ(headless.store, "/tmp/s");
    EXPECT_EQ(headless.resources, "/r");
    EXPECT_EQ(headless.script, "steps.txt");

    const auto windowed = std::get<Options>(
        parsed({"--screenshot", "shot.png", "--after=1.5", "--size", "1080x1920", "--scale=2"}));
    EXPECT_EQ(windowed.screenshot, "shot.png");
    // 1.5 has an exact binary form, so comparing the doubles with EXPECT_EQ holds.
    EXPECT_EQ(windowed.screenshotAfterSeconds, 1.5);
    ASSERT_TRUE(windowed.size.has_value());
    EXPECT_EQ(windowed.size->width, 1080);
    EXPECT_EQ(windowed.size->height, 1920);
    EXPECT_EQ(windowed.scale, 2.0);
}

TEST(CommandLine, HelpAndVersionWinOverEverythingBefore) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parsed({"--headless", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parsed({"--version"})));
}

TEST(CommandLine, RefusesWhatItCannotCarryOut) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The refusals cover single values as well as combinations. The row with -1 also gives
    // --screenshot, so that the range is refused and not the missing partner. The side limit
    // counts scaled pixels: 9000 wide at scale 2 is 18000, above 16384.
    const Case cases[] = {
        {{"--colour", "red"}, "unknown option '--colour'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene="}, "--scene needs a scene name"},
        {{"--size", "1080"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x10"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "10x20px"}, "--size needs WIDTHxHEIGHT"},
        {{"--scale", "0"}, "--scale needs a number above 0"},
        {{"--after", "-1", "--screenshot", "a.png"}, "--after needs a number from 0"},
        {{"--after", "1"}, "--after needs --screenshot"},
        {{"--headless", "--screenshot", "a.png"}, "headless mode draws nothing"},
        {{"--headless", "--size", "10x10"}, "headless mode draws nothing"},
        {{"--screenshot", "a.png", "--size", "99999x99999"}, "at most 16384 pixels a side"},
        {{"--screenshot", "a.png", "--size", "9000x800", "--scale", "2"}, "at most 16384 pixels"},
        // Without --size the window opens at 420x860, so a scale of 20 would be 17200 pixels high.
        {{"--screenshot", "a.png", "--scale", "20"}, "at most 16384 pixels a side"},
        {{"--scale", "1e300"}, "at most 16384 pixels a side"},
        {{"--screenshot", "a.png", "--after", "3600.5"}, "--after takes at most 3600 seconds"},
        {{"--screenshot", "a.png", "--after", "1e308"}, "--after takes at most 3600 seconds"},
        {{"--store", ""}, "--store needs a file name"},
        {{"--store="}, "--store needs a file name"},
        {{"--script", "a.txt"}, "--script runs with --headless or --screenshot"},
        {{"scene.xml"}, "unknown option 'scene.xml'"},
    };
    for (const Case& c : cases) {
        const auto result = parsed(c.arguments);
        // get_if gives null for any other alternative. ASSERT_NE then ends the test at this row,
        // since the line after it reads through the pointer.
        const auto* error = std::get_if<CommandLineError>(&result);
        ASSERT_NE(error, nullptr) << c.message;
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
}

} // namespace
} // namespace launch
