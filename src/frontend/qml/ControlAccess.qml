// What assistive technology learns of a control: its role, its name (the text it shows, or a
// description) and, for toggles, its state. Draws nothing.
import QtQuick

Item {
    property int role: Accessible.Button
    property string name
    property bool checkable: false
    property bool checked: false

    Accessible.role: role
    Accessible.name: name
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.focusable: true
}
