#include "launch/screen_size.h"

#include <gtest/gtest.h>

namespace launch {
namespace {

TEST(FitWindow, TheDesignSizeWhenItFitsElseTheLargestOfItsProportionsThatDoes) {
    struct Case {
        ui::Size available;
        ui::Size expected;
    };
    const Case cases[] = {
        {{1280, 1024}, {420, 860}},
        {{420, 860}, {420, 860}},
        // Scale 2 on a 1280x1024 screen: the area is 640x512 logical pixels.
        {{640, 512}, {250, 512}},
        {{300, 2000}, {300, 614}},
        {{0, 0}, {420, 860}}, // a screen that tells no area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitWindow(phoneScreenSize, c.available), c.expected)
            << c.available.width << "x" << c.available.height;
    }
}

} // namespace
} // namespace launch
