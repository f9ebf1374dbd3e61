/*
 * Destroys a coroutine together with the Routine that owns it, unless release() has handed the
 * handle on and left null behind.
 */
#include "ui/routine.h"

#include <utility>

namespace ui {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = other.release();
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

Routine::Handle Routine::release() noexcept {
    return std::exchange(m_handle, nullptr);
}

} // namespace ui
