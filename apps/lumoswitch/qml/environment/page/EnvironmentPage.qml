import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets

Widgets.SettingsPage {
    id: environmentPage

    // The target that is being edited, or null.
    property QtObject target
    readonly property DeviceImageChooser imageChooser: DeviceImageChooser {}

    page: "Environment settings"

    Widgets.SettingsGroupCaption { text: qsTr("Housemate Z-Wave controller") }
    ZWaveBoxRows {}

    Widgets.SettingsGroupCaption { text: qsTr("BJ Control") }
    RowLayout {
        spacing: UINative.scaleX(8)

        Widgets.SettingsCaption { text: qsTr("PerseoCmd.exe location:") }
        Widgets.SettingsInformation {
            text: deviceListManager.hasPerseo ? deviceListManager.perseoLocation : qsTr("Not set")
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Widgets.Button {
            diWidth: 80
            text: qsTr("Set")
            tooltipText: qsTr("Set location of PerseoCmd.exe")
            onClicked: bjChooser.choose(deviceListManager.setPerseoLocation)
        }
    }

    Widgets.SettingsGroupCaption { text: qsTr("Devices") }
    NewTargetRow { onAdded: environmentPage.target = target }

    Repeater {
        model: deviceListManager.targets

        ListedTarget {
            target: modelData
            selected: modelData === environmentPage.target
            onClicked: environmentPage.target = modelData
            onImageWanted: environmentPage.imageChooser.chooseFor(modelData)
        }
    }

    Widgets.SettingsPanelColumnDivider { Layout.fillWidth: true }

    // Each target gets rows of its own, so that nothing of the previous one can be written to it.
    Repeater {
        model: environmentPage.target ? [environmentPage.target] : []

        TargetEditor {
            target: modelData
            onImageWanted: environmentPage.imageChooser.chooseFor(target)
        }
    }

    Widgets.CommandLineCommandRow {
        captionText: qsTr("Execute this device")
        executeText: environmentPage.target ? environmentPage.target.getCLICommand() : qsTr("No command available")
    }

    Connections {
        target: deviceListManager

        function onRemoving(dyingId) {
            if (environmentPage.target && environmentPage.target.targetId === dyingId)
                environmentPage.target = null
        }
    }
}
