// The look of a slider: a track across its rectangle, filled up to the value, and a round handle.
import QtQuick

Item {
    id: slider
    property real position: 0 // 0 at the minimum, 1 at the maximum
    property color accent
    property color trackColour
    property color knobColour
    property real knobBorder
    property real largestHandle
    property real trackHeight
    readonly property real handleSize: Math.min(height, largestHandle)

    Rectangle {
        id: track
        x: slider.handleSize / 2
        width: slider.width - slider.handleSize
        anchors.verticalCenter: parent.verticalCenter
        height: slider.trackHeight
        radius: height / 2
        color: slider.trackColour

        Rectangle {
            width: track.width * slider.position
            height: parent.height
            radius: height / 2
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
