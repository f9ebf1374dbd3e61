// A picture stretched over, or tiled across, its rectangle; its source already carries the tint.
import QtQuick

Image {
    smooth: true
    cache: true
}
