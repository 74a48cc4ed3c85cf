import QtQuick 2.15
import QtQuick.Layouts 1.15
import Buttons 1.0
import "../noise" as Noise
import "../widgets" as Widgets

// What presses a button, one tab for each kind.
ColumnLayout {
    id: activators

    required property ButtonModel button

    spacing: 0

    Widgets.TabBar {
        id: tabs
        Layout.fillWidth: true

        Widgets.SwitchPanelTabButton { text: qsTr("Mouse"); tooltipText: qsTr("Activating mouse buttons") }
        Widgets.SwitchPanelTabButton { text: qsTr("Key"); tooltipText: qsTr("Activating keyboard keys") }
        Widgets.SwitchPanelTabButton { text: qsTr("Noise"); tooltipText: qsTr("Activating noises") }
    }

    Widgets.TabPanelContainer {
        Layout.fillWidth: true

        contentItem: Widgets.ButtonPanelStack {
            controllingBar: tabs
            indexChangeSaves: false

            MouseActivators { width: parent.width; button: activators.button }
            KeyActivators { width: parent.width; button: activators.button }
            Noise.NoiseActivators { width: parent.width; button: activators.button }
        }
    }
}
