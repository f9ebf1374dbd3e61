// A picture cut in nine: fixed corners, stretched edges and middle; its source carries the tint.
// The corners take a third of the picture's shorter side.
import QtQuick

BorderImage {
    readonly property int corner: Math.floor(Math.min(sourceSize.width, sourceSize.height) / 3)
    smooth: true
    cache: true
    border.left: corner
    border.right: corner
    border.top: corner
    border.bottom: corner
}
