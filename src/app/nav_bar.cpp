/*
 * Sends five requests to the environment's system bars when the component starts, with one colour
 * for both bars, and keeps no state of its own.
 */
#include "app/nav_bar.h"

#include "platform/system_bars.h"
#include "ui/scene.h"

namespace app {

namespace {
constexpr platform::Argb barColor = 0xFF29C564;
}

void NavBar::start() {
    auto& bars = scene().environment().systemBars;
    bars.leaveFullScreen();
    bars.showStatusBar();
    bars.setNavigationBarColor(barColor);
    bars.setStatusBarColor(barColor);
    bars.showNavigationBar();
}

const ui::ComponentType& NavBar::type() {
    static const auto table = ui::ComponentType::of<NavBar>("NavBar", {});
    return table;
}

} // namespace app
