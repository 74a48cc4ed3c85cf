import QtQuick 2.15
import Buttons 1.0
import "../panels" as Panels
import "../widgets" as Widgets

// Each press moves the pointer by the same amount.
Panels.ActuatorMode {
    id: mode

    function pressed(event) {
        panel.actuator.type = MouseActuator.Position
        panel.actuator.positionType = MouseActuator.PositionRelative
        panel.actuator.press()
    }

    name: "Move"
    title: qsTr("Move")

    controls: Widgets.ColumnLayout {
        Widgets.SliderRow {
            text: qsTr("Horizontal"); from: -100; to: 100; fractionDigits: 0
            tooltipText: qsTr("Pixels to the right with each press")
            value: mode.panel.actuator.x
            onMoved: mode.panel.edit(mode.panel.actuator, { x: value })
        }
        Widgets.SliderRow {
            text: qsTr("Vertical"); from: -100; to: 100; fractionDigits: 0
            tooltipText: qsTr("Pixels upwards with each press")
            value: mode.panel.actuator.y
            onMoved: mode.panel.edit(mode.panel.actuator, { y: value })
        }
    }
}
