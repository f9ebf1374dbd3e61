// A picture cut in nine: fixed corners, stretched edges and middle; its source carries the tint.
import QtQuick

BorderImage {
    smooth: true
    cache: true
}
