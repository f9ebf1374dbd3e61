#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

// Requests to the operating system's status bar and navigation bar. The Qt front end and phone
// builds carry them out; the headless driver and tests record them.
class SystemBars {
public:
    virtual ~SystemBars() = default;

    virtual void leaveFullScreen() = 0;
    virtual void showStatusBar() = 0;
    virtual void showNavigationBar() = 0;
    virtual void setStatusBarColor(Argb color) = 0;
    virtual void setNavigationBarColor(Argb color) = 0;
};

// One request made to SystemBars.
struct SystemBarRequest {
    enum class Kind {
        LeaveFullScreen,
        ShowStatusBar,
        ShowNavigationBar,
        SetStatusBarColor,
        SetNavigationBarColor
    };
    Kind kind;
    Argb color = 0; // Only for the two colour requests.

    bool operator==(const SystemBarRequest&) const = default;
};

// The request as one line of text: "leaveFullScreen", "setStatusBarColor 0xFF29C564", ...
std::string describe(const SystemBarRequest& request);

// Keeps every request in the order it was made.
class RecordingSystemBars final : public SystemBars {
public:
    void leaveFullScreen() override;
    void showStatusBar() override;
    void showNavigationBar() override;
    void setStatusBarColor(Argb color) override;
    void setNavigationBarColor(Argb color) override;

    // The requests so far, oldest first.
    const std::vector<SystemBarRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    std::vector<SystemBarRequest> m_requests;
};

} // namespace platform
