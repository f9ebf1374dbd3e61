#pragma once

#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/ref.h"

#include <string>

namespace calculators {

// Shows a hint while the number in the input field of its own object lies outside what a person
// can be (below Minimum or above Maximum, or not finite). Nothing is refused: the calculators
// take the value as typed, and the hint only says that it looks mistyped. An empty text, or one
// that is not a number, shows no hint. Several fields may share one hint, as the rows of a list
// do: it shows while any of them that still exists holds a number outside.
class PlausibleRange : public ui::Component {
public:
    float Minimum = 0;
    float Maximum = 0;
    // The object shown with the hint's text; hidden while every field sharing it is inside.
    ui::Ref Hint;

    // Listens to the field's changes and checks the text it already holds.
    void start() override;

    static const ui::ComponentType& type();

private:
    void check(const std::string& text);
};

} // namespace calculators
