import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

Widgets.ColumnLayout {
    id: activators

    required property ButtonModel button
    readonly property int firstMouseCode: 0x10000

    function add() {
        if (button.addKey(field.scanCode, field.text, field.isScanCode))
            main.config.markChanged()
        else
            console.log("Error: Couldn't add key")
        field.clear()
    }

    function remove(code) {
        button.removeKey(code)
        main.config.markChanged()
    }

    RowLayout {
        Widgets.KeyField { id: field; tooltipText: qsTr("Keypress to send."); Layout.fillWidth: true }
        Widgets.Button { diWidth: 80; text: qsTr("Add"); onClicked: activators.add() }
    }

    Repeater {
        model: Array.from(activators.button.activatingKeys).filter(key => key.vkCode < activators.firstMouseCode)

        RowLayout {
            Widgets.SettingsInformation {
                text: modelData.name
                textFormat: Text.PlainText
                leftPadding: UINative.scaleX(8)
                Layout.fillWidth: true
            }

            Widgets.ImageButton {
                source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
                tooltipText: qsTr("Remove this key")
                onClicked: activators.remove(modelData.vkCode)
            }
        }
    }
}
