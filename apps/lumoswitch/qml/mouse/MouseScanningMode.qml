import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../pointer" as Pointer
import "../scanning" as Scanning
import "../widgets" as Widgets

// The button drives the mouse through the mouse window.
Panels.ActuatorMode {
    id: mode

    function pressed(event) {
        if (!claim.held) {
            // A switch that is still held after a choice must not open the window again.
            if (event.repeat || !claim.acquire(mouseSteppingWindow))
                return
            mouseSteppingWindow.configure(panel.value("stepping"))
        }
        mouseSteppingWindow.actuator.pressed(event)
    }

    function released(event) {
        if (!claim.held)
            panel.actuator.jobsDone()
    }

    name: "Scanning"
    title: qsTr("Scanning")
    onCurrentChanged: claim.cancel()

    controls: Widgets.ColumnLayout {
        Widgets.ControlsLoader { sourceComponent: scanning.controls }
        Widgets.ConfigSlider {
            store: mode.panel; key: "stepping.fastSpeed"
            text: qsTr("Fast speed"); from: 1; to: 400; fractionDigits: 0; unitText: qsTr("p/s")
            tooltipText: qsTr("Full speed of the pointer")
        }
        Widgets.ConfigSlider {
            store: mode.panel; key: "stepping.slowSpeed"
            text: qsTr("Slow speed"); from: 1; to: 400; fractionDigits: 0; unitText: qsTr("p/s")
            tooltipText: qsTr("Speed of the pointer at the start of a move, and after a press at full speed")
        }
        Widgets.ConfigSlider {
            store: mode.panel; key: "stepping.acceleration"
            text: qsTr("Acceleration"); from: 0.1; to: 2; fractionDigits: 1
            tooltipText: qsTr("How quickly the pointer reaches its full speed")
        }
        Widgets.ConfigDurationSlider {
            store: mode.panel; key: "stepping.wheelDelay"
            text: qsTr("Wheel delay"); from: 100; to: 2000
            tooltipText: qsTr("Time between two notches of the wheel")
        }
        Pointer.ObjectFindSettingsPanel { store: mode.panel; key: "stepping.objectFind" }
    }

    Panels.ScanningSettings { id: scanning; panel: mode.panel }

    Scanning.WindowClaim {
        id: claim

        button: mode.panel.button
        actuator: mode.panel.actuator
        flags: ButtonModel.BypassPressDelay | ButtonModel.BypassRepress
    }
}
