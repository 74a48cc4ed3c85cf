import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../widgets" as Widgets

// The noise models, of which the ticked ones press a button.
Widgets.ColumnLayout {
    id: activators

    required property ButtonModel button

    Widgets.SettingsInformation {
        visible: nr.availableModels.length === 0
        text: qsTr("No noise models. Train one in the noise recognition settings.")
        Layout.fillWidth: true
    }

    Repeater {
        model: nr.availableModels

        Widgets.CheckBox {
            required property string modelData

            text: modelData
            checked: activators.button.hasModel(modelData)
            Layout.fillWidth: true
            onToggled: {
                activators.button.toggleNoiseModel(modelData)
                main.config.markChanged()
            }
        }
    }
}
