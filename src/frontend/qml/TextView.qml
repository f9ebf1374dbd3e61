// A label's text, drawn from the glyphs' outlines as the text metrics measure them.
import QtQuick

Text {
    renderType: Text.QtRendering
}
