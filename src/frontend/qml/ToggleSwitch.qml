// The look of a toggle: a switch whose knob sits right and whose track takes the accent colour
// when the toggle is on.
import QtQuick

Item {
    id: toggle
    property bool on: false
    property color accent
    property color offColour
    property color knobColour
    property real largestHeight
    property real length // of the track, as a share of its height
    property real knobInset

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        height: Math.min(toggle.height, toggle.largestHeight)
        width: height * toggle.length
        radius: height / 2
        antialiasing: true
        color: toggle.on ? toggle.accent : toggle.offColour

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: toggle.on ? track.width - width - toggle.knobInset : toggle.knobInset
            height: track.height - 2 * toggle.knobInset
            width: height
            radius: height / 2
            antialiasing: true
            color: toggle.knobColour
        }
    }
}
