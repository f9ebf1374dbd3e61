/*
 * Sends requests through the SystemBars interface and checks that the recorder returns them in
 * call order, as values and as text, until it is cleared.
 */
#include "platform/system_bars.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingSystemBars;
using platform::SystemBarRequest;
using Kind = SystemBarRequest::Kind;

TEST(RecordingSystemBars, KeepsRequestsInOrder) {
    RecordingSystemBars bars;
    // The calls go through the base reference, as from code that knows only the interface; the
    // record is read from the derived object.
    platform::SystemBars& system = bars;
    system.leaveFullScreen();
    system.showStatusBar();
    system.setNavigationBarColor(0xFF29C564);
    system.setStatusBarColor(0x8000000A);
    system.showNavigationBar();

    const std::vector<SystemBarRequest> expected = {
        {Kind::LeaveFullScreen},
        {Kind::ShowStatusBar},
        {Kind::SetNavigationBarColor, 0xFF29C564},
        {Kind::SetStatusBarColor, 0x8000000A},
        {Kind::ShowNavigationBar},
    };
    EXPECT_EQ(bars.requests(), expected);

    std::vector<std::string> lines;
    for (const SystemBarRequest& request : bars.requests())
        lines.push_back(platform::describe(request));
    // Colours print as eight hexadecimal digits, so 0x8000000A keeps its inner zeros.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "leaveFullScreen", "showStatusBar", "setNavigationBarColor 0xFF29C564",
                         "setStatusBarColor 0x8000000A", "showNavigationBar"}));
    bars.clear();
    EXPECT_TRUE(bars.requests().empty());
}

} // namespace
