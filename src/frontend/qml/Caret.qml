// The caret of the focused input field. It blinks with a timer, not an animation, so that an idle
// window draws two frames a second rather than every frame.
import QtQuick

Rectangle {

    Timer {
        interval: 530
        running: parent.visible
        repeat: true
        onTriggered: parent.opacity = parent.opacity > 0 ? 0 : 1
    }
}
