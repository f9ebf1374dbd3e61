// What assistive technology learns of a control or a text: its role, its name (the text it
// shows, a field's caption, or a description), its value (a field's or a text's words; Qt reads
// them from `text`; a slider's from `value`), its state, and whether it has the focus; a menu
// entry that leads to the screen shown now is the selected one. A text's; the controls' looks
// add the actions a reader may ask for (PressAccess, ToggleAccess, SliderAccess), which go to
// `actions` (press: 0, more: 1, less: 2, focus: 3); a reader that sets the focus on the item
// gives the control the focus. Draws nothing.
import QtQuick

Item {
    property int role: Accessible.Button
    property string name
    property string description
    property string text
    property bool checkable: false
    property bool checked: false
    property bool current: false
    property bool focused: false
    property bool editable: false
    property real value: 0
    property real minimumValue: 0
    property real maximumValue: 0
    property real stepSize: 0
    property QtObject actions
    property string objectKey

    onActiveFocusChanged: if (activeFocus && actions) actions.perform(objectKey, 3)

    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selectable: current
    Accessible.selected: current
    Accessible.focusable: role !== Accessible.StaticText
    Accessible.focused: focused
    Accessible.editable: editable
}
