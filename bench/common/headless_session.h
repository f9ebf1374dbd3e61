#pragma once

#include "headless/driver.h"
#include "host/scene_runner.h"
#include "platform/system_bars.h"
#include "ui/text_metrics.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace launch {
class PlatformServices;
}

namespace bench {

// The main scene in the headless driver, just opened, as the program's headless backend runs it.
class HeadlessSession {
public:
    // Opens the main scene; a scene that does not load ends the program with the loader's message.
    HeadlessSession(const ui::ComponentRegistry& registry, launch::PlatformServices& services);

    // Runs one script line; a failed line ends the program with the driver's transcript.
    void run(std::string_view line);
    // Microseconds that `lines` take, run one after the other.
    double time(const std::vector<std::string>& lines);

    host::SceneRunner& scenes() { return m_scenes; }

private:
    platform::RecordingSystemBars m_systemBars;
    ui::ApproximateTextMetrics m_metrics;
    std::ostringstream m_transcript;
    host::SceneRunner m_scenes;
    headless::Driver m_driver;
    int m_lines = 0;
};

} // namespace bench
