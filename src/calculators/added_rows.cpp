/*
 * Adds rows to a list by cloning a template and filling in its two labels, and empties the list
 * again.
 */
#include "calculators/added_rows.h"

#include "ui/scene_object.h"
#include "ui/stop.h"
#include "ui/text_label.h"

namespace calculators {
namespace {

ui::RichTextLabel& richLabelOfChild(const ui::SceneObject& row, std::size_t index) {
    return ui::require(ui::require(row.child(index)).richText());
}

} // namespace

void addRowOnTop(ui::Scene& scene, const ui::Ref& rowTemplate, const ui::Ref& content,
                 const std::string& name, const std::string& typedMass) {
    // Template and content are both checked before the clone is made, so a missing one leaves no
    // row behind.
    auto& row =
        scene.instantiate(ui::require(rowTemplate), ui::require(content), ui::Placement::First);
    richLabelOfChild(row, 0).setText(name);
    richLabelOfChild(row, 1).setText(typedMass);
}

void removeAllRows(ui::Scene& scene, const ui::Ref& content) {
    // Destruction waits for the end of the event, so the children are still present while the loop
    // runs.
    for (ui::SceneObject* row : ui::require(content).children()) {
        scene.destroy(*row);
    }
}

} // namespace calculators
