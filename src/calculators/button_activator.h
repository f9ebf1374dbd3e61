#pragma once

#include "calculators/energy_consumption_calculator.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/routine.h"
#include "ui/text_label.h"

#include <memory>
#include <vector>

namespace calculators {

// Enables or disables the button on its own object by one of three preconditions, each run by the
// screen's bindings: every listed input field holds text; every listed list holds an entry; the
// energy screen's activity rows are filled consistently.
class ButtonActivator : public ui::Component {
public:
    // The object that carries the energy calculator.
    ui::Ref SceneManager;
    // The fields that must all hold text.
    std::vector<ui::Ref> InputFields;
    // The content objects of lists; a content object's direct children are its entries.
    std::vector<ui::Ref> ScrollViewsContents;
    // The activity rows: at start, the energy calculator's own list, shared and never copied, so
    // that it always holds the rows that exist; the scene's list when there is no calculator.
    std::shared_ptr<ActivityRows> ChoiseObjects = std::make_shared<ActivityRows>();
    // Shows the row check's message.
    ui::RefTo<ui::RichTextLabel> InfoText;

    // Takes the energy calculator's rows from the object in SceneManager, when it carries one.
    void start() override;

    // Enables the button when every field in InputFields holds text.
    void SetInteractableInputs();
    // Starts WaitForDeleteElements: entries destroyed in this event are gone by the time it counts.
    void SetInteractableScrollViews();
    // Paints the rows' hint labels, writes InfoText, and enables the button when no switched-on
    // row lacks minutes and one switched-on row has them.
    void SetInteractalbeChoiseObjects();

    // Waits 0.01 seconds, then enables the button when every list in ScrollViewsContents holds an
    // entry. Runs are not cancelled: each sets the button once.
    ui::Routine WaitForDeleteElements();

    static const ui::ComponentType& type();

private:
    void setButtonEnabled(bool enabled) const;
};

} // namespace calculators
