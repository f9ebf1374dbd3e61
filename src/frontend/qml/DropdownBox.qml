// The closed dropdown: its caption and a chevron that points down, or up while the list is open.
import QtQuick

Item {
    id: box
    property string caption
    property color textColor
    property real fontSize
    property real textPadding
    property real arrowMargin
    property bool open: false

    Text {
        anchors.fill: parent
        anchors.leftMargin: box.textPadding
        anchors.rightMargin: box.height * 0.6 + 8
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: box.caption
        color: box.textColor
        font.pixelSize: box.fontSize
    }
    Item {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: box.arrowMargin
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 8
        rotation: box.open ? 180 : 0
        Repeater {
            model: 2
            Rectangle {
                required property int index
                x: index === 0 ? -1 : 5
                y: 3
                width: 8
                height: 2
                radius: 1
                antialiasing: true
                color: box.textColor
                rotation: index === 0 ? 40 : -40
            }
        }
    }
}
