// The open list of a dropdown's options. Only draws: the window hit-tests the rows itself
// (row i spans rowHeight * i - scrollOffset to rowHeight * (i + 1) - scrollOffset) and chooses
// through the dropdown. The window sets the height, at most its own, and scrolls a long list.
import QtQuick

Rectangle {
    id: popup
    property var options: []
    property int current: -1
    property int highlighted: -1
    property real rowHeight
    property real fontSize
    property real scrollOffset: 0
    property color textColor
    property color surfaceColour
    property color borderColour
    property real borderWidth
    property color highlightColour
    property color currentColour
    property real textPadding

    color: surfaceColour
    border.color: borderColour
    border.width: borderWidth
    clip: true

    Column {
        x: popup.borderWidth
        y: popup.borderWidth - popup.scrollOffset
        width: popup.width - 2 * popup.borderWidth
        Repeater {
            model: popup.options
            Rectangle {
                required property int index
                required property string modelData
                width: parent.width
                height: popup.rowHeight
                color: index === popup.highlighted ? popup.highlightColour
                     : index === popup.current ? popup.currentColour : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: popup.textPadding
                    anchors.rightMargin: popup.textPadding
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                    color: popup.textColor
                    font.pixelSize: popup.fontSize
                    font.bold: index === popup.current
                }
            }
        }
    }
}
