import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets

// The button sends one key, with any of Shift, Control and Alt.
ActuatorMode {
    id: mode

    readonly property KeyActuator key: panel.actuator

    function pressed(event) {
        if (information.item && !switchContainer.checkFullscreen())
            information.item.popup()
        key.press()
    }

    function released(event) {
        hideInformation()
        key.release()
        key.jobsDone()
    }

    function hideInformation() {
        if (information.item)
            information.item.hide()
    }

    function setModifier(bit, on) {
        panel.edit(key, { mod: on ? key.mod | bit : key.mod & ~bit })
    }

    name: "Key"
    title: qsTr("Key")

    controls: Widgets.ColumnLayout {
        Widgets.KeyField {
            actuator: mode.key
            tooltipText: qsTr("Keypress to send.")
            Layout.fillWidth: true
            Component.onCompleted: text = mode.key.text || text
            onChanged: mode.panel.edit(mode.key, {
                code: scanCode,
                isScanCode: isScanCode,
                text: text,
                mod: (flags & Qt.ShiftModifier ? KeyActuator.Shift : 0)
                     | (flags & Qt.ControlModifier ? KeyActuator.Ctrl : 0)
                     | (flags & Qt.AltModifier ? KeyActuator.Alt : 0)
            })
        }

        RowLayout {
            Repeater {
                model: [
                    { bit: KeyActuator.Shift, text: qsTr("Shift"), tooltip: interfaceConfig.useSiftTooltip },
                    { bit: KeyActuator.Ctrl, text: qsTr("Control"), tooltip: interfaceConfig.useCtrlTooltip },
                    { bit: KeyActuator.Alt, text: qsTr("Alt"), tooltip: interfaceConfig.useAltTooltip }
                ]

                Widgets.CheckBox {
                    required property var modelData

                    text: modelData.text
                    tooltipText: modelData.tooltip
                    checked: mode.key.mod & modelData.bit
                    onToggled: mode.setModifier(modelData.bit, checked)
                }
            }
        }

        Widgets.ConfigCheckBox {
            store: mode.panel; key: "showInfoPopup"
            text: qsTr("Show key information popup")
            Layout.fillWidth: true
        }

        Widgets.ConfigCheckBox {
            store: mode.panel; key: "showKeyPopupGrabFocus"
            text: qsTr("Key information popup grabs focus")
            visible: mode.panel.value("showInfoPopup")
            Layout.fillWidth: true
        }
    }

    Loader {
        id: information

        active: mode.current && mode.panel.value("showInfoPopup")
        sourceComponent: KeyWindow { actuator: mode.key; grabsFocus: mode.panel.value("showKeyPopupGrabFocus") }
    }

    // The release that would hide the window now goes to another function.
    Connections {
        target: mode.panel.button
        function onNotifyActuator() { mode.hideInformation() }
    }
}
