import QtQuick 2.15
import "../layouts" as Layouts
import "../scanning" as Scanning
import "../widgets" as Widgets

// The button opens the on-screen keyboard and scans it.
ActuatorMode {
    id: mode

    function pressed(event) {
        keyboard.press(event, panel.value("stepping"), panel.value("layout"))
    }

    function released(event) {
        keyboard.release(event)
    }

    name: "Stepping"
    title: qsTr("Scanning")
    onCurrentChanged: keyboard.cancel()

    controls: Widgets.ColumnLayout {
        Layouts.LayoutChooser { layoutId: mode.panel.value("layout"); onChosen: mode.panel.set("layout", id) }
        Widgets.ControlsLoader { sourceComponent: scanning.controls }
        Widgets.ConfigDurationSlider {
            store: mode.panel; key: "stepping.stepping.longPressDelay"
            text: qsTr("Long press"); from: 500; to: 2000; tooltipText: interfaceConfig.longPressTooltip
        }
    }

    ScanningSettings { id: scanning; panel: mode.panel }
    Scanning.KeyboardClaim { id: keyboard; button: mode.panel.button; actuator: mode.panel.actuator }
}
