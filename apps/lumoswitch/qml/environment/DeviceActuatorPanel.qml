import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../scanning" as Scanning

// A button's function of running device targets: its only active one, or the one chosen by scanning.
Panels.ActuatorPanel {
    id: panel

    title: qsTr("Devices")
    tooltipText: qsTr("Environmental control")
    icon: "qrc:/gfx/iconmonstr-light-bulb-2.svg"
    functionNumber: 4
    settingsKey: "deviceActuator"

    actuator: DeviceActuator {
        id: devices

        function executeTarget(target) {
            deviceTargetCyclingWindow.close()
            if (target.cycles <= 1) {
                target.actuate()
            } else if (!switchContainer.checkFullscreen()) {
                deviceTargetCyclingWindow.target = target
                deviceTargetCyclingWindow.popup()
                target.actuate()
            }
            jobsDone()
        }

        function executeTargetById(targetId) {
            const target = getTarget(targetId)
            if (target)
                executeTarget(target)
            else
                jobsDone()
        }

        listManager: deviceListManager
        onPressed: choice.press(event, deviceTargetStepDialog, targets)
        onReleased: choice.release(event)
        onExecuteExternal: executeTargetById(givenId)
    }

    controls: DeviceSelection { actuator: devices }

    Scanning.ChoiceClaim {
        id: choice

        button: panel.button
        actuator: devices
        speakSetting: "speakOnDevice"
        actsOnRelease: true
        onChosen: devices.executeTargetById(item.targetId)
    }
}
