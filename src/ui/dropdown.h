#pragma once

#include "ui/element.h"
#include "ui/signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// A choice of one option among texts, with a caption that shows the chosen one.
class Dropdown : public Selectable {
public:
    // The option texts, in order.
    const std::vector<std::string>& options() const { return m_options; }
    // The text of option `index`, or the empty text when there is no such option.
    std::string optionText(std::int32_t index) const;
    // Removes every option; the selected index and the caption stay as they are.
    void clearOptions();
    // Appends an option; the selected index and the caption stay as they are.
    void addOption(std::string text);
    // The selected index (it may name no option after the options changed).
    std::int32_t value() const { return m_value; }
    // Ignored when `index` equals the selected index or there are no options; otherwise selects
    // `index` clamped to the options, refreshes the caption and notifies onValueChanged.
    void setValue(std::int32_t index);
    // Sets the selected index without refreshing or notifying (scene loading).
    void setValueSilently(std::int32_t index);
    // The caption shown on the closed dropdown.
    const std::string& caption() const { return m_caption; }
    // Sets the caption to the text of the selected option.
    void refreshShownValue();
    // Gives this dropdown the input focus.
    void select();
    // Called with the new index after every change.
    Signal<std::int32_t>& onValueChanged() { return m_onValueChanged; }
    const Signal<std::int32_t>& onValueChanged() const { return m_onValueChanged; }

private:
    std::vector<std::string> m_options;
    std::int32_t m_value = 0;
    std::string m_caption;
    Signal<std::int32_t> m_onValueChanged;
};

} // namespace ui
