#pragma once

#include "platform/system_bars.h"

namespace frontend {

// The system bars of a desktop: there are none. A phone's status bar and navigation bar belong
// to its operating system, which draws them around the app; a desktop window has no counterpart,
// and a strip painted by the app in their place would be a band of the phone's colour in every
// theme. So the requests are taken and nothing is drawn; a phone build passes them to its platform
// through another SystemBars implementation.
class DesktopSystemBars final : public platform::SystemBars {
public:
    void leaveFullScreen() override {}
    void showStatusBar() override {}
    void showNavigationBar() override {}
    void setStatusBarColor(platform::Argb) override {}
    void setNavigationBarColor(platform::Argb) override {}
};

} // namespace frontend
