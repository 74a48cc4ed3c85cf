import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets

Widgets.ColumnLayout {
    id: activators

    required property ButtonModel button

    // Returns whether the mouse button now activates the switch.
    function listen(mouseButton, wanted) {
        main.config.markChanged()
        if (!wanted)
            button.removeKey(mouseButton.code)
        else if (button.addKey(mouseButton.code, mouseButton.name, false))
            return true
        else
            console.log("Error: failed adding " + mouseButton.name + " button")
        return false
    }

    Repeater {
        model: [
            { code: 0x10000, name: "left mouse", text: qsTr("Listen left mouse button") },
            { code: 0x20000, name: "middle mouse", text: qsTr("Listen middle mouse button") },
            { code: 0x30000, name: "right mouse", text: qsTr("Listen right mouse button") }
        ]

        Widgets.CheckBox {
            required property var modelData

            text: modelData.text
            checked: activators.button.keyActivates(modelData.code)
            Layout.fillWidth: true
            onToggled: checked = activators.listen(modelData, checked)
        }
    }
}
