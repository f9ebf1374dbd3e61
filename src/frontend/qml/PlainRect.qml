// A rounded rectangle of one colour: an image without a picture, the status strip, the pressed look.
import QtQuick

Rectangle {
    antialiasing: radius > 0
}
