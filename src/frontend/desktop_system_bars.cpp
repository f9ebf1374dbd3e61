/*
 * Keeps the look the app has asked for and reports changes to it. Each request that has an effect
 * edits a copy of the look and hands it to one shared update step.
 */
#include "frontend/desktop_system_bars.h"

namespace frontend {

DesktopSystemBars::DesktopSystemBars(std::function<void(const SystemBarsLook&)> changed)
    : m_changed(std::move(changed)) {}

void DesktopSystemBars::leaveFullScreen() {
    SystemBarsLook next = m_look;
    next.fullScreen = false;
    update(next);
}

void DesktopSystemBars::showStatusBar() {
    SystemBarsLook next = m_look;
    next.statusBarVisible = true;
    update(next);
}

void DesktopSystemBars::showNavigationBar() {}

void DesktopSystemBars::setStatusBarColor(platform::Argb color) {
    SystemBarsLook next = m_look;
    next.statusBarColor = color;
    update(next);
}

void DesktopSystemBars::setNavigationBarColor(platform::Argb) {}

void DesktopSystemBars::update(SystemBarsLook next) {
    if (next.fullScreen == m_look.fullScreen && next.statusBarVisible == m_look.statusBarVisible &&
        next.statusBarColor == m_look.statusBarColor) {
        return;
    }
    // Stored before the callback runs, so look() and stripShown() already give the new state
    // inside it.
    m_look = next;
    if (m_changed) {
        m_changed(m_look);
    }
}

} // namespace frontend
