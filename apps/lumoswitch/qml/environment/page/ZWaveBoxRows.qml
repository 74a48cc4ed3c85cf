import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widgets" as Widgets

// The port of the Z-Wave controller box, its commands and their outcome.
Widgets.ColumnLayout {
    id: rows

    readonly property bool idle: !zwaveDevice.controllCommandInProgress

    function describe(result) {
        const commands = [qsTr("Connection test"), qsTr("Send"), qsTr("Connect"), qsTr("Add device"),
                          qsTr("Remove device"), qsTr("Include"), qsTr("Exclude"), qsTr("Wakeup")]
        const statuses = [qsTr("starting"), qsTr("successful"), qsTr("failed, timeout"), qsTr("failed, group was full"),
                          qsTr("failed, nothing detected"), qsTr("failed, no connection"),
                          qsTr("failed, unknown command"), qsTr("failed, I/O error"),
                          qsTr("failed, not valid target group")]
        const command = commands[result.command - 1] ?? qsTr("Unknown command ID, ") + result.command
        return `${command}: ${statuses[result.status]}`
    }

    Chooser {
        captionText: qsTr("Used port")
        model: zwaveDevice.knownDevices
        chosenIndex: zwaveDevice.knownDevices.indexOf(zwaveDevice.usedEntry)
        comboBox.enabled: rows.idle && !zwaveDevice.seeking
        onActivated: zwaveDevice.choose(zwaveDevice.knownDevices[index])

        Widgets.SettingsInformation {
            visible: zwaveDevice.seeking
            text: qsTr("Seeking transmiters. %1 tests remaining").arg(zwaveDevice.testsRemaining)
            Layout.fillWidth: true
        }
    }

    ButtonFlow {
        enabled: rows.idle

        Widgets.Button { diWidth: 120; text: qsTr("Include ZCB"); onClicked: zwaveDevice.includeStick() }
        Widgets.Button { diWidth: 120; text: qsTr("Exclude ZCB"); onClicked: zwaveDevice.excludeStick() }
        Widgets.Button { diWidth: 120; text: qsTr("Wakeup"); onClicked: zwaveDevice.wakeupCommand() }
    }

    Widgets.SpinBoxRow { id: group; captionText: qsTr("Target group"); from: 2; to: 64; value: 2 }

    ButtonFlow {
        enabled: rows.idle

        Widgets.Button { diWidth: 120; text: qsTr("Add device"); onClicked: zwaveDevice.addDevice(group.value) }
        Widgets.Button { diWidth: 120; text: qsTr("Clear group"); onClicked: zwaveDevice.removeDevice(group.value) }
    }

    // These keep their room while empty, or the rows below would move under the pointer.
    Widgets.SettingsInformation {
        text: zwaveDevice.lastResult ? rows.describe(zwaveDevice.lastResult) : ""
        Layout.fillWidth: true
    }
    Widgets.SettingsInformation {
        text: zwaveDevice.timeLeft < 0 ? "" : qsTr("Time remaining %1").arg(Math.floor(zwaveDevice.timeLeft / 1000))
    }
}
