import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets

// Sets a hotkey's chord: from a preset, by pressing it, or modifier by modifier.
Widgets.ColumnLayout {
    id: editor

    required property HotkeyActuatorItem hotkey
    property alias actuator: keyField.actuator

    // New values for properties of the hotkey.
    signal edited(var changes)

    function choosePreset(index) {
        const preset = hotkeysModel.get(index)
        keyField.text = preset.keyText
        edited({
            usedButtonText: preset.keyText,
            string: preset.text,
            vkCode: preset.vkcode,
            useShift: preset.useShift,
            useCtrl: preset.useCtrl,
            useAlt: preset.useAlt,
            useWindows: preset.useWindows,
            image: gfx.uri(preset.image || "Ab.svg", 30, 30)
        })
    }

    Widgets.ComboBoxRow {
        id: presets
        captionText: qsTr("Preset hotkeys")
        model: hotkeysModel
        delegateTextRole: "text"
        currentIndex: -1
        onActivated: editor.choosePreset(index)
    }

    Widgets.CaptionRow {
        captionText: qsTr("Key")

        Widgets.KeyField {
            id: keyField

            tooltipText: qsTr("Keypress to send.")
            Layout.fillWidth: true
            Component.onCompleted: text = editor.hotkey.usedButtonText || text
            onChanged: {
                presets.currentIndex = -1
                editor.edited({
                    [isScanCode ? "code" : "vkCode"]: scanCode,
                    usedButtonText: text,
                    useShift: Boolean(flags & Qt.ShiftModifier),
                    useCtrl: Boolean(flags & Qt.ControlModifier),
                    useAlt: Boolean(flags & Qt.AltModifier),
                    useWindows: Boolean(flags & Qt.MetaModifier)
                })
            }
        }
    }

    Flow {
        Layout.fillWidth: true

        Repeater {
            model: [
                { key: "useShift", text: qsTr("Shift"), tooltip: interfaceConfig.useSiftTooltip },
                { key: "useCtrl", text: qsTr("Ctrl"), tooltip: interfaceConfig.useCtrlTooltip },
                { key: "useAlt", text: qsTr("Alt"), tooltip: interfaceConfig.useAltTooltip },
                { key: "useWindows", text: qsTr("Windows"), tooltip: interfaceConfig.useWindowsTooltip }
            ]

            Widgets.CheckBox {
                required property var modelData

                text: modelData.text
                tooltipText: modelData.tooltip
                rightPadding: 2 * spacing
                checked: editor.hotkey[modelData.key]
                onToggled: editor.edited({ [modelData.key]: checked })
            }
        }
    }
}
