// The look of a toggle: a switch whose knob sits right and whose track takes the accent colour
// when the toggle is on.
import QtQuick

Item {
    id: toggle
    property bool on: false
    property color accent
    property color offColour
    property color knobColour

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        height: Math.min(toggle.height, 32)
        width: height * 1.75
        radius: height / 2
        antialiasing: true
        color: toggle.on ? toggle.accent : toggle.offColour

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: toggle.on ? track.width - width - 3 : 3
            height: track.height - 6
            width: height
            radius: height / 2
            antialiasing: true
            color: toggle.knobColour
        }
    }
}
