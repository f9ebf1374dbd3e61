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
    Signal(const Signal& other) : bindings_(other.bindings_) {}
    Signal& operator=(const Signal& other) {
        bindings_ = other.bindings_;
        listeners_.clear();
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
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Removes every run-time listener; scene bindings stay.
    void removeAllListeners() { listeners_.clear(); }
    // The number of run-time listeners.
    std::size_t listenerCount() const { return listeners_.size(); }

    // Adds a scene binding.
    void addBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
    // The scene bindings, in order.
    const std::vector<Binding>& bindings() const { return bindings_; }
    // Retargets the scene bindings into a clone.
    void remap(const CloneMap& map) {
        for (auto& binding : bindings_) {
            binding.remap(map);
        }
    }

    // Calls every binding and listener; listeners added or removed meanwhile take effect next time.
    // The value is copied only for bindings, so that a long text costs nothing without them.
    void notify(const Args&... args) const {
        const auto bindings = bindings_;
        const auto listeners = listeners_;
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
    std::vector<Binding> bindings_;
    std::vector<Listener> listeners_;
};

} // namespace ui
