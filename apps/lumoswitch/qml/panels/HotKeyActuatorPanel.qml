import QtQuick 2.15
import Buttons 1.0
import "../widgets" as Widgets

ChoicePanel {
    id: panel

    title: qsTr("Hotkey")
    tooltipText: qsTr("Hotkey")
    icon: "qrc:/gfx/commandLogo.svg"
    functionNumber: 7
    settingsKey: "hotkeyActuator"
    speakSetting: "speakOnHotkey"

    actuator: HotkeyActuator {}
    items: Array.from(actuator.items)
    onPerform: item.send()

    controls: Widgets.ColumnLayout {
        TargetList {
            id: hotkeys

            targets: panel.items
            owner: panel.actuator
            namePlaceholder: qsTr("Name of the hotkey")
            onPictureChosen: target.image = image
            onNameEdited: target.string = name

            settings: Widgets.ColumnLayout {
                HotkeyEditor {
                    actuator: panel.actuator
                    hotkey: hotkeys.openTarget
                    onEdited: panel.edit(hotkey, changes)
                }
                TargetActions {
                    list: hotkeys
                    command: panel.commandFor(hotkeys.openTarget.targetId)
                    defaultImage: gfx.uri("Ab.svg", 30, 30)
                }
            }
        }

        NewItemRow {
            target: panel
            allowsEmptyName: true
            placeholderText: qsTr("Name of the hotkey")
            tooltipText: qsTr("Add hotkey to scanning list")
        }
    }
}
