// A button's, a field's or a list's accessible item: a reader may press it (a field takes the
// focus, a list opens).
import QtQuick

ControlAccess {
    Accessible.onPressAction: actions.perform(objectKey, 0)
}
