#pragma once

#include "platform/system_bars.h"

namespace web {

// The page's counterpart of a phone's system bars: the browser draws its own, and takes the
// status bar's colour as the page's theme colour. Full screen and the navigation bar are the
// browser's to decide.
class PageSystemBars final : public platform::SystemBars {
public:
    void leaveFullScreen() override {}
    void showStatusBar() override {}
    void showNavigationBar() override {}
    void setStatusBarColor(platform::Argb color) override;
    void setNavigationBarColor(platform::Argb) override {}
};

} // namespace web
