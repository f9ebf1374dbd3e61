#pragma once

#include "ui/binding.h"
#include "ui/clone_map.h"

#include <functional>
#include <vector>

namespace ui {

// The notification of a control (a click, a new state, value or text), with no value or one.
// Two kinds of listener: scene bindings (data, copied and retargeted by cloning) and listeners
// added at run time (dropped by cloning, removed by removeAllListeners()). Bindings run first,
// then run-time listeners, each in the order added.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 1, "a control event carries at most one value");

public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copy keeps the scene bindings only: run-time listeners belong to the original's users.
    Signal(const Signal& other) : m_bindings(other.m_bindings) {}
    Signal& operator=(const Signal& other) {
        m_bindings = other.m_bindings;
        m_listeners.clear();
        return *this;
    }

    // The kind of value this event carries, for checking bindings.
    static constexpr ArgumentKind eventKind() {
        if constexpr (sizeof...(Args) == 0) {
            return ArgumentKind::None;
        } else {
            return argumentKindOf<Args...>();
        }
    }

    // Adds a run-time listener.
    void addListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    // Removes every run-time listener; scene bindings stay.
    void removeAllListeners() { m_listeners.clear(); }
    // The number of run-time listeners.
    std::size_t listenerCount() const { return m_listeners.size(); }

    // Adds a scene binding.
    void addBinding(Binding binding) { m_bindings.push_back(std::move(binding)); }
    // The scene bindings, in order.
    const std::vector<Binding>& bindings() const { return m_bindings; }
    // Retargets the scene bindings into a clone.
    void remap(const CloneMap& map) {
        for (auto& binding : m_bindings) {
            binding.remap(map);
        }
    }

    // Calls every binding and listener; listeners added or removed meanwhile take effect next time.
    // The value is copied only for bindings, so that a long text costs nothing without them.
    void notify(const Args&... args) const {
        const auto bindings = m_bindings;
        const auto listeners = m_listeners;
        if (!bindings.empty()) {
            const Argument value{args...};
            for (const auto& binding : bindings) {
                binding.invoke(value);
            }
        }
        for (const auto& listener : listeners) {
            listener(args...);
        }
    }

private:
    std::vector<Binding> m_bindings;
    std::vector<Listener> m_listeners;
};

} // namespace ui
