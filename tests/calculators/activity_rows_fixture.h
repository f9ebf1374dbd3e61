#pragma once

#include "temporary_folder.h"
#include "test_world.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"
#include "ui/toggle.h"

#include <string>

// Activity rows and an activity file for tests of the energy screen, in the arrangement the shipped
// row template has: a switch, the name, then a box holding the hint and the minutes field, whose
// text shows in a second rich-text label.
namespace energy_test {

// Adds a row tagged "ChoiseObject" under `parent`. Its minutes label starts at font size 20, so
// that a restored state's 34 shows.
inline ui::SceneObject& addActivityRow(ui::test::TestWorld& world, ui::SceneObject& parent,
                                       const std::string& name = "Row") {
    auto& row = world.add(name, &parent);
    row.setTag("ChoiseObject");
    world.add("Switch", &row).addElement<ui::Toggle>();
    world.add("Name", &row).addElement<ui::TextLabel>();
    auto& box = world.add("Box", &row);
    world.add("Hint", &box).addElement<ui::RichTextLabel>().setText("dəq");
    auto& field = world.add("Minutes", &box);
    auto& shown = world.add("MinutesText", &field);
    shown.addElement<ui::RichTextLabel>().setFontSize(20);
    field.addElement<ui::InputField>().setTextComponent(shown.ref());
    return row;
}

inline ui::Toggle& switchOf(const ui::SceneObject& row) {
    return *row.child(0)->toggle();
}
inline ui::TextLabel& nameOf(const ui::SceneObject& row) {
    return *row.child(1)->text();
}
inline ui::RichTextLabel& hintOf(const ui::SceneObject& row) {
    return *row.child(2)->child(0)->richText();
}
inline ui::InputField& minutesOf(const ui::SceneObject& row) {
    return *row.child(2)->child(1)->input();
}
inline ui::RichTextLabel& minutesLabelOf(const ui::SceneObject& row) {
    return *row.child(2)->child(1)->child(0)->richText();
}

// Kilocalories per minute of the test activities: 5 for the first, 2 for the second, 1 after.
inline float testKcalPerMinute(int index) {
    return index == 0 ? 5.0f : index == 1 ? 2.0f : 1.0f;
}

// Writes an activity file of `count` activities, "Fəaliyyət 1" and on, into `folder`.
inline void writeActivityFile(const TemporaryFolder& folder, int count = 26) {
    std::string xml = "<ActionCollection><Actions>";
    for (int i = 0; i < count; ++i) {
        xml += "<Action Name=\"Fəaliyyət " + std::to_string(i + 1) + "\"><Kkal>" +
               std::to_string(testKcalPerMinute(i)) + "</Kkal></Action>";
    }
    xml += "</Actions></ActionCollection>";
    folder.write("XMLFiles/Calculators/EnergyConsumption.xml", xml);
}

} // namespace energy_test
