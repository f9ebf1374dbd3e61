/*
 * Keeps suspended routines until the scene clock reaches their wake time. Both start() and
 * resumeDue() go through step(), which resumes a coroutine and then either destroys it, if
 * finished, or files it in m_waiting under a fresh serial.
 */
#include "ui/routine_scheduler.h"

#include <algorithm>

namespace ui {

namespace {

// A wait of zero still lets the frame end; routines never resume twice within one frame.
constexpr double clockTolerance = 1e-9;

} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& w : m_waiting) {
        w.handle.destroy();
    }
}

void RoutineScheduler::start(const Component& owner, Routine routine, double now) {
    step(owner, routine.release(), now);
}

void RoutineScheduler::step(const Component& owner, Routine::Handle handle, double now) {
    handle.resume();
    if (handle.done()) {
        // The exception is copied out first, since destroying the coroutine destroys the promise
        // that holds it.
        const auto failure = handle.promise().failure;
        handle.destroy();
        if (failure) {
            std::rethrow_exception(failure);
        }
        return;
    }
    const double wakeAt = now + handle.promise().requestedWait;
    m_waiting.push_back(Waiting{m_nextSerial++, &owner, handle, wakeAt});
    m_earliestWake = std::min(m_earliestWake, wakeAt);
}

void RoutineScheduler::resumeDue(
    double now, const std::function<void(const std::function<void()>&)>& runEvent) {
    if (m_earliestWake > now + clockTolerance) {
        return;
    }
    // Serials are kept rather than iterators, because a step may add to m_waiting or drop from it.
    // A routine that waits again gets a new serial, so this loop does not resume it twice.
    std::vector<std::uint64_t> due;
    m_earliestWake = std::numeric_limits<double>::infinity();
    for (const auto& w : m_waiting) {
        if (w.wakeAt <= now + clockTolerance) {
            due.push_back(w.serial);
        } else {
            m_earliestWake = std::min(m_earliestWake, w.wakeAt);
        }
    }
    for (const auto serial : due) {
        const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                        [&](const Waiting& w) { return w.serial == serial; });
        if (found == m_waiting.end()) {
            continue; // stopped by an earlier step
        }
        const Waiting entry = *found;
        // Taken out before it runs, so that stopOwnedBy() cannot destroy a coroutine that is
        // executing.
        m_waiting.erase(found);
        runEvent([&] { step(*entry.owner, entry.handle, now); });
    }
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
    std::erase_if(m_waiting, [&](Waiting& w) {
        if (w.owner != &owner) {
            return false;
        }
        w.handle.destroy();
        return true;
    });
}

} // namespace ui
