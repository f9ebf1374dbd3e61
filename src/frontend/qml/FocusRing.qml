// The outline of the control that has the keyboard focus.
import QtQuick

Rectangle {
    property color ringColour
    property real ringWidth

    color: "transparent"
    border.width: ringWidth
    border.color: ringColour
    antialiasing: true
}
