// A slider's accessible item: a reader may move it a step either way.
import QtQuick

ControlAccess {
    Accessible.onIncreaseAction: actions.perform(objectKey, 1)
    Accessible.onDecreaseAction: actions.perform(objectKey, 2)
}
