#pragma once

#include "platform/system_bars.h"

#include <functional>

namespace frontend {

// What the window shows of the system bars the app asked for.
struct SystemBarsLook {
    bool fullScreen = true; // until the app leaves full screen, as a phone starts it
    bool statusBarVisible = false;
    platform::Argb statusBarColor = 0xFF000000;
};

// The desktop's system bars: a desktop window has none, so the status bar is drawn by the window
// as a strip of the requested colour at its top, shown once the app has left full screen and asked
// for the status bar. The navigation bar has no desktop counterpart and is not drawn. A phone build
// passes the same requests to its platform through another SystemBars implementation.
class DesktopSystemBars final : public platform::SystemBars {
public:
    // Called after every request that changes the look.
    explicit DesktopSystemBars(std::function<void(const SystemBarsLook&)> changed);

    void leaveFullScreen() override;
    void showStatusBar() override;
    void showNavigationBar() override;
    void setStatusBarColor(platform::Argb color) override;
    void setNavigationBarColor(platform::Argb color) override;

    const SystemBarsLook& look() const { return m_look; }

    // Whether the status strip takes room at the top of the window.
    bool stripShown() const { return !m_look.fullScreen && m_look.statusBarVisible; }

private:
    void update(SystemBarsLook next);

    std::function<void(const SystemBarsLook&)> m_changed;
    SystemBarsLook m_look;
};

} // namespace frontend
