/*
 * Keeps the selected index and the caption as separate state: the caption follows the index only
 * when refreshShownValue() runs, which setValue() does and the other changes of options or index
 * do not.
 */
#include "ui/dropdown.h"

#include "ui/scene.h"

#include <algorithm>

namespace ui {

std::string Dropdown::optionText(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= options_.size()) {
        return {};
    }
    return options_[static_cast<std::size_t>(index)];
}

void Dropdown::clearOptions() {
    if (!options_.empty()) {
        options_.clear();
        changed();
    }
}

void Dropdown::addOption(std::string text) {
    options_.push_back(std::move(text));
    changed();
}

void Dropdown::setValue(std::int32_t index) {
    if (index == value_ || options_.empty()) {
        return;
    }
    // With three options, 7 selects 2 and -1 selects 0. The return above on an empty list matters
    // here, as std::clamp must not get an upper bound of -1 below its lower bound.
    value_ = std::clamp(index, 0, static_cast<std::int32_t>(options_.size()) - 1);
    changed();
    // Refreshed before notifying, so that handlers already find the new caption.
    refreshShownValue();
    onValueChanged_.notify(value_);
}

void Dropdown::setValueSilently(std::int32_t index) {
    if (value_ != index) {
        value_ = index;
        changed();
    }
}

void Dropdown::refreshShownValue() {
    auto caption = optionText(value_);
    if (caption_ != caption) {
        caption_ = std::move(caption);
        layoutChanged();
    }
}

void Dropdown::select() {
    scene().setFocus(&object());
}

} // namespace ui
