/*
 * Records bar requests as values in call order and renders a request as text. Each recording call
 * only appends, so repeated calls stay separate entries, and requests without a colour keep that
 * field at 0.
 */
#include "platform/system_bars.h"

#include <cstdio>

namespace platform {

std::string describe(const SystemBarRequest& request) {
    const auto withColor = [&](const char* name) {
        // The longest text, "setNavigationBarColor" with its space, "0x" and eight digits, takes
        // 32 characters plus the terminator.
        char text[48];
        std::snprintf(text, sizeof text, "%s 0x%08X", name, static_cast<unsigned>(request.color));
        return std::string(text);
    };
    switch (request.kind) {
    case SystemBarRequest::Kind::LeaveFullScreen:
        return "leaveFullScreen";
    case SystemBarRequest::Kind::ShowStatusBar:
        return "showStatusBar";
    case SystemBarRequest::Kind::ShowNavigationBar:
        return "showNavigationBar";
    case SystemBarRequest::Kind::SetStatusBarColor:
        return withColor("setStatusBarColor");
    case SystemBarRequest::Kind::SetNavigationBarColor:
        return withColor("setNavigationBarColor");
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return "unknown";
}

void RecordingSystemBars::leaveFullScreen() {
    m_requests.push_back({SystemBarRequest::Kind::LeaveFullScreen});
}

void RecordingSystemBars::showStatusBar() {
    m_requests.push_back({SystemBarRequest::Kind::ShowStatusBar});
}

void RecordingSystemBars::showNavigationBar() {
    m_requests.push_back({SystemBarRequest::Kind::ShowNavigationBar});
}

void RecordingSystemBars::setStatusBarColor(Argb color) {
    m_requests.push_back({SystemBarRequest::Kind::SetStatusBarColor, color});
}

void RecordingSystemBars::setNavigationBarColor(Argb color) {
    m_requests.push_back({SystemBarRequest::Kind::SetNavigationBarColor, color});
}

} // namespace platform
