// The look of a slider: a track across its rectangle, filled up to the value, and a round handle.
import QtQuick

Item {
    id: slider
    property real position: 0 // 0 at the minimum, 1 at the maximum
    property color accent
    property color trackColour
    property color knobColour
    property real knobBorder
    readonly property real handleSize: Math.min(height, 28)

    Rectangle {
        id: track
        x: slider.handleSize / 2
        width: slider.width - slider.handleSize
        anchors.verticalCenter: parent.verticalCenter
        height: 6
        radius: 3
        color: slider.trackColour

        Rectangle {
            width: track.width * slider.position
            height: parent.height
            radius: 3
            color: slider.accent
        }
    }
    Rectangle {
        x: track.width * slider.position
        anchors.verticalCenter: parent.verticalCenter
        width: slider.handleSize
        height: width
        radius: width / 2
        antialiasing: true
        color: slider.knobColour
        border.color: slider.accent
        border.width: slider.knobBorder
    }
}
