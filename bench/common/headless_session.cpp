/*
 * Opens the main scene and feeds script lines to one driver, singly or timed as a group; a failure
 * ends the program, so callers have no error to check.
 */
#include "common/headless_session.h"

#include "common/timing.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

HeadlessSession::HeadlessSession(const ui::ComponentRegistry& registry,
                                 launch::PlatformServices& services)
    : m_scenes(registry, services, m_systemBars, m_metrics, [](const std::string&) {}),
      m_driver(m_scenes, m_transcript) {
    if (const auto opened = m_scenes.open("Main"); !opened) {
        std::fprintf(stderr, "%s\n", opened.error().describe().c_str());
        std::exit(1);
    }
}

void HeadlessSession::run(std::string_view line) {
    // Lines are numbered from 1, and the count runs on across calls, timed or not.
    if (!m_driver.runLine(line, ++m_lines)) {
        std::fprintf(stderr, "the line \"%.*s\" failed: %s\n", static_cast<int>(line.size()),
                     line.data(), m_transcript.str().c_str());
        std::exit(1);
    }
}

double HeadlessSession::time(const std::vector<std::string>& lines) {
    // One figure covers the whole group: "click FoodTile" with "wait 0" gives the click and its
    // frame together.
    return microseconds([&] {
        for (const auto& line : lines) {
            run(line);
        }
    });
}

} // namespace bench
