// A switch's accessible item: a reader may toggle it.
import QtQuick

ControlAccess {
    Accessible.onToggleAction: actions.perform(objectKey, 0)
}
