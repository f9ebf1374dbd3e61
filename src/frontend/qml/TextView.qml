// The text of a label, in the app's own font.
import QtQuick

Text {
    font.family: "Noto Sans"
    renderType: Text.QtRendering
}
