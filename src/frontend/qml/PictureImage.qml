// A picture stretched over, or tiled across, its rectangle; its source already carries the tint.
// Kept out of Qt Quick's own cache of pictures, which outlives the window and with it the
// textures made from them; the picture provider keeps the decoded pictures.
import QtQuick

Image {
    smooth: true
    cache: false
}
