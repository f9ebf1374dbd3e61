/*
 * Keeps option texts, a selected index and a caption derived from both. Editing the list or
 * setting the index silently leaves the caption behind until refreshShownValue() runs; setValue()
 * runs it before notifying, so listeners find the new caption in place.
 */
#include "ui/dropdown.h"

#include "ui/scene.h"

#include <algorithm>

namespace ui {

std::string Dropdown::optionText(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_options.size()) {
        return {};
    }
    return m_options[static_cast<std::size_t>(index)];
}

void Dropdown::clearOptions() {
    if (!m_options.empty()) {
        m_options.clear();
        changed();
    }
}

void Dropdown::addOption(std::string text) {
    m_options.push_back(std::move(text));
    changed();
}

void Dropdown::setValue(std::int32_t index) {
    if (index == m_value || m_options.empty()) {
        return;
    }
    // With three options, 7 becomes 2 and -4 becomes 0; the empty list is turned away above
    // because its upper bound would be -1.
    m_value = std::clamp(index, 0, static_cast<std::int32_t>(m_options.size()) - 1);
    changed();
    refreshShownValue();
    m_onValueChanged.notify(m_value);
}

void Dropdown::setValueSilently(std::int32_t index) {
    if (m_value != index) {
        m_value = index;
        changed();
    }
}

void Dropdown::refreshShownValue() {
    auto caption = optionText(m_value);
    if (m_caption != caption) {
        m_caption = std::move(caption);
        layoutChanged();
    }
}

void Dropdown::select() {
    scene().setFocus(&object());
}

} // namespace ui
