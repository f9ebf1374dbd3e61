// The look of a slider: a track across its rectangle, filled up to the value, and a round handle.
import QtQuick

Item {
    id: slider
    property real position: 0 // 0 at the minimum, 1 at the maximum
    property color accent: "#29c564"
    readonly property real handleSize: Math.min(height, 28)

    Rectangle {
        id: track
        x: slider.handleSize / 2
        width: slider.width - slider.handleSize
        anchors.verticalCenter: parent.verticalCenter
        height: 6
        radius: 3
        color: "#c8ccd2"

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
        color: "#ffffff"
        border.color: slider.accent
        border.width: 2
    }
}
