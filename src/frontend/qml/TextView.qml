// The text of a label, in the app's own font.
import QtQuick

Text {
    renderType: Text.QtRendering
}
