import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../scanning" as Scanning

// A function that chooses among fixed targets, offering the one used last first.
Panels.ActuatorPanel {
    id: panel

    // In their default order.
    property list<SystemDefinedStepingTarget> targets
    readonly property alias choice: choice

    signal perform(QtObject target)

    function offer(event, dialog) {
        choice.press(event, dialog, actuator.steppingTargets)
    }

    function carryOut(target) {
        actuator.lastUsed = target.targetId
        perform(target)
    }

    onLoading: {
        if (actuator.empty)
            Array.from(targets).forEach(target => actuator.addTarget(target))
    }

    Scanning.ChoiceClaim {
        id: choice

        button: panel.button
        actuator: panel.actuator
        onOpened: panel.actuator.lastUsed = -1
        onChosen: panel.carryOut(item)
    }
}
