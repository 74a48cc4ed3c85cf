import QtQuick 2.15
import Buttons 1.0

// One of the program's own switches, as one button's meta function offers it.
SysDefiToggleStepingTarget {
    id: command

    // The state of the program that `toggled` mirrors, whoever changes it.
    property bool inForce: false

    signal switched(bool state)

    onInForceChanged: toggled = inForce

    readonly property Connections _otherButtons: Connections {
        target: switchContainer

        function onMetaFunctionToggled(state, targetId) {
            if (targetId === command.targetId)
                command.toggled = state
        }
    }
}
