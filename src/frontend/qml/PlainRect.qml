// A rounded rectangle of one colour, with an optional edge along its inside: an image without a
// picture, an image's shadow, the pressed look. Smoothed only where it has corners to round.
import QtQuick

Rectangle {
    property color edgeColour: "transparent"
    property real edgeWidth: 0

    border.color: edgeColour
    border.width: edgeWidth
    antialiasing: radius > 0
}
