// What assistive technology learns of a control: its role, its name (the text it shows, a
// field's caption, or a description), its value (a field's text; Qt reads it from `text`) and,
// for toggles, its state; a menu entry that leads to the screen shown now is the selected one.
// Draws nothing.
import QtQuick

Item {
    property int role: Accessible.Button
    property string name
    property string text
    property bool checkable: false
    property bool checked: false
    property bool current: false

    Accessible.role: role
    Accessible.name: name
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selectable: current
    Accessible.selected: current
    Accessible.focusable: true
}
