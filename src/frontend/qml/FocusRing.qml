// The outline of the control that has the keyboard focus.
import QtQuick

Rectangle {
    color: "transparent"
    border.width: 2
    border.color: "#1a73e8"
    antialiasing: true
}
