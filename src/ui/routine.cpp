/*
 * Passes ownership of a coroutine between Routine objects. Release leaves a null handle behind, so
 * the former owner's destructor destroys nothing.
 */
#include "ui/routine.h"

#include <utility>

namespace ui {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::release() noexcept {
    return std::exchange(handle_, nullptr);
}

} // namespace ui
