import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets

ChoicePanel {
    id: panel

    title: qsTr("Text")
    tooltipText: qsTr("Text")
    icon: "qrc:/gfx/iconmonstr-text-3.svg"
    functionNumber: 2
    settingsKey: "textActuator"
    speakSetting: "speakOnText"

    actuator: TextActuator {}
    // The actuator would read the missing key of a new button as "do not write".
    defaults: ({ speak: false, write: true })
    items: Array.from(actuator.items)

    onPerform: {
        if (actuator.write)
            item.send()
        if (actuator.speak)
            sapi.speakUser(item.string)
    }

    controls: Widgets.ColumnLayout {
        RowLayout {
            Widgets.CheckBox {
                text: qsTr("Speak")
                checked: panel.actuator.speak
                onToggled: panel.edit(panel.actuator, { speak: checked })
            }
            Widgets.CheckBox {
                text: qsTr("Write")
                checked: panel.actuator.write
                onToggled: panel.edit(panel.actuator, { write: checked })
            }
        }

        TargetList {
            id: texts

            targets: panel.items
            owner: panel.actuator
            namePlaceholder: qsTr("Type a new text")
            onPictureChosen: target.image = image
            onNameEdited: target.string = name

            settings: Widgets.ColumnLayout {
                Widgets.CheckBox {
                    text: qsTr("End with enter")
                    checked: texts.openTarget.endWithEnter
                    onToggled: panel.edit(texts.openTarget, { endWithEnter: checked })
                }
                TargetActions { list: texts; command: panel.commandFor(texts.openTarget.targetId) }
            }
        }

        NewItemRow {
            target: panel
            placeholderText: qsTr("Type a new text")
            tooltipText: qsTr("Add text to scanning list")
        }
    }
}
