// What assistive technology learns of a control: its role, its name (the text it shows, a
// field's caption, or a description), its value (a field's text; Qt reads it from `text`) and,
// for toggles, its state. Draws nothing.
import QtQuick

Item {
    property int role: Accessible.Button
    property string name
    property string text
    property bool checkable: false
    property bool checked: false

    Accessible.role: role
    Accessible.name: name
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.focusable: true
}
