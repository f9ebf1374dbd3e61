#pragma once

#include "ui/component.h"
#include "ui/ref.h"
#include "ui/scene_object.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

// An event of the system's own (such as a theme change) that components subscribe to. Each handler
// belongs to a component; raising the event calls the handlers in subscription order. Handlers
// whose component's object has been destroyed are forgotten when the event is raised, and when a
// subscription finds the list grown to twice its size after the last sweep: clones made and
// destroyed again and again between two raises (the rows of a list) leave no trail, while
// thousands of rows that stay cost each new subscription a constant share of a sweep.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Names one subscription, for unsubscribe().
    enum class Subscription : std::uint64_t {};

    // Subscribes `handler`, owned by `owner`.
    Subscription subscribe(const Component& owner, Handler handler) {
        const auto id = Subscription{m_next++};
        if (m_handlers.size() >= m_sweepAt) {
            forgetTheDead();
        }
        m_handlers.push_back(Entry{id, Ref(owner.object()), std::move(handler)});
        return id;
    }
    // Removes one subscription; nothing when it is gone already.
    void unsubscribe(Subscription subscription) {
        std::erase_if(m_handlers, [&](const Entry& e) { return e.id == subscription; });
    }
    // Removes every handler of `owner`.
    void unsubscribe(const Component& owner) {
        const Ref ref(owner.object());
        std::erase_if(m_handlers, [&](const Entry& e) { return e.owner == ref; });
    }
    // Calls every live handler in subscription order; handlers subscribed meanwhile wait for the
    // next time. Nothing happens when there is none.
    void raise(Args... args) {
        forgetTheDead();
        const auto snapshot = m_handlers;
        for (const auto& entry : snapshot) {
            if (entry.owner) {
                entry.handler(args...);
            }
        }
    }
    // The number of handlers whose owners are alive.
    std::size_t handlerCount() const {
        return static_cast<std::size_t>(
            std::count_if(m_handlers.begin(), m_handlers.end(),
                          [](const Entry& e) { return static_cast<bool>(e.owner); }));
    }

private:
    struct Entry {
        Subscription id;
        Ref owner;
        Handler handler;
    };
    void forgetTheDead() {
        std::erase_if(m_handlers, [](const Entry& e) { return !e.owner; });
        m_sweepAt = std::max(minimumSweep, 2 * m_handlers.size());
    }
    static constexpr std::size_t minimumSweep = 16;
    std::vector<Entry> m_handlers;
    std::size_t m_sweepAt = minimumSweep;
    std::uint64_t m_next = 1;
};

} // namespace ui
