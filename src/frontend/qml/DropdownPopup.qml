// The open list of a dropdown's options. Only draws: the window hit-tests the rows itself
// (row i spans rowHeight * i - scrollOffset to rowHeight * (i + 1) - scrollOffset) and chooses
// through the dropdown. The window sets the height, at most its own, and scrolls a long list.
import QtQuick

Rectangle {
    id: popup
    property var options: []
    property int current: -1
    property int highlighted: -1
    property real rowHeight: 48
    property real fontSize: 16
    property color textColor: "#323232"
    property real scrollOffset: 0

    color: "#ffffff"
    border.color: "#c8c8c8"
    border.width: 1
    radius: 4
    clip: true

    Column {
        x: 1
        y: 1 - popup.scrollOffset
        width: popup.width - 2
        Repeater {
            model: popup.options
            Rectangle {
                required property int index
                required property string modelData
                width: parent.width
                height: popup.rowHeight
                color: index === popup.highlighted ? "#dcebfc"
                     : index === popup.current ? "#eef4fb" : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                    color: popup.textColor
                    font.family: "Noto Sans"
                    font.pixelSize: popup.fontSize
                    font.bold: index === popup.current
                }
            }
        }
    }
}
