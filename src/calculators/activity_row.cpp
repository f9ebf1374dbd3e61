/*
 * Locates the parts of an activity row by kind and position, and checks a list of rows with the
 * help of those lookups. Since no names are used, rearranging the row's template can change which
 * part is found.
 */
#include "calculators/activity_row.h"

#include "ui/stop.h"

namespace calculators {

ui::TextLabel& rowNameLabel(const ui::SceneObject& row) {
    return ui::require(row.findInChildren<ui::TextLabel>());
}

ui::Toggle& rowSwitch(const ui::SceneObject& row) {
    return ui::require(row.findInChildren<ui::Toggle>());
}

ui::InputField& rowMinutes(const ui::SceneObject& row) {
    return ui::require(row.findInChildren<ui::InputField>());
}

ui::RichTextLabel& rowHint(const ui::SceneObject& row) {
    // The index counts from 0, so this is the third child.
    return ui::require(ui::require(row.child(2)).findInChildren<ui::RichTextLabel>());
}

ui::RichTextLabel& rowSecondRichLabel(const ui::SceneObject& row) {
    const auto labels = row.findAllInChildren<ui::RichTextLabel>();
    if (labels.size() < 2) {
        throw ui::Stop();
    }
    return *labels[1];
}

bool checkActivityRows(const std::vector<ui::Ref>& rows, ui::Label& message) {
    bool enabled = false;
    // Once set it stays set: later rows can neither clear the message nor turn the answer true.
    // Rows (on, "30"), (on, ""), (on, "20") give true, then false, and stay false.
    bool errorSeen = false;
    for (const auto& ref : rows) {
        const auto& row = ui::require(ref);
        const bool on = rowSwitch(row).isOn();
        const bool hasMinutes = !rowMinutes(row).text().empty();
        auto& hint = rowHint(row);
        if (on && !hasMinutes) {
            message.setText(missingMinutesMessage);
            hint.setColor(hintMissingColor);
            errorSeen = true;
            enabled = false;
            continue;
        }
        // Also runs after an earlier error, so a corrected row loses its red hint.
        hint.setColor(hintNormalColor);
        if (hasMinutes && !errorSeen) {
            message.setText("");
            enabled = enabled || on;
        }
    }
    return enabled;
}

} // namespace calculators
