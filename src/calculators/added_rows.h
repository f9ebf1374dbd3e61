#pragma once

#include "ui/ref.h"
#include "ui/scene.h"

#include <string>

namespace calculators {

// The rows of the food and dish screens' lists of what was added: clones of a row template
// whose children 0 and 1 show, in rich-text labels, the name and the mass as typed.

// Clones `rowTemplate` as the first child of `content`, so that the newest row is on top, and
// shows `name` and `typedMass` in it. Stops the operation when the template or the content is
// gone, or a child lacks its label; the clone then stays.
void addRowOnTop(ui::Scene& scene, const ui::Ref& rowTemplate, const ui::Ref& content,
                 const std::string& name, const std::string& typedMass);

// Destroys every child of `content` at the end of the event; stops when `content` is gone.
void removeAllRows(ui::Scene& scene, const ui::Ref& content);

} // namespace calculators
