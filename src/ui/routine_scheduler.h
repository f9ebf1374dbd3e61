#pragma once

#include "ui/routine.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace ui {

class Component;

// The routines of a scene that are waiting, each owned by the component that started it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs `routine` until its first wait and keeps it if it waits; rethrows what the routine
    // threw.
    void start(const Component& owner, Routine routine, double now);
    // Resumes, each inside `runEvent`, the routines whose wait is over at `now`, oldest first.
    // Routines that start waiting meanwhile wait for a later call.
    void resumeDue(double now, const std::function<void(const std::function<void()>&)>& runEvent);
    // Drops, without running them further, the routines that `owner` started.
    void stopOwnedBy(const Component& owner);
    // The number of routines waiting.
    std::size_t waitingCount() const { return m_waiting.size(); }

private:
    struct Waiting {
        std::uint64_t serial;
        const Component* owner;
        Routine::Handle handle;
        double wakeAt;
    };
    // Resumes `handle`, rethrows its failure, and schedules it again unless it finished.
    void step(const Component& owner, Routine::Handle handle, double now);

    std::vector<Waiting> m_waiting;
    // No waiting routine wakes before this, so that a frame with none due looks at none.
    double m_earliestWake = std::numeric_limits<double>::infinity();
    std::uint64_t m_nextSerial = 1;
};

} // namespace ui
