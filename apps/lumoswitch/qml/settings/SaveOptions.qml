import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets
import "../widgets/markup.js" as Markup

Widgets.ColumnLayout {
    id: options

    readonly property real buttonWidth: Math.max(openFolder.implicitWidth, backUp.implicitWidth, restore.implicitWidth)

    function makeBackup() {
        layoutsConf.saveUserLayouts()
        const path = systemTasksModule.makeBackup()
        outcome.text = path ? qsTr("Made backup with name:<br>") + Markup.escaped(path)
                            : qsTr("Failed to make backup")
        fade.restart()
    }

    function chooseBackup() {
        const location = systemTasksModule.getBackupLocation()
        if (location)
            backupFileDialog.folder = systemTasksModule.pathToUrl(location)
        backupFileDialog.choose(restoreAtExit)
    }

    function restoreAtExit(url) {
        const path = systemTasksModule.urlToPath(url)
        console.log("Loading backup from file: " + path)
        main.loadBackup = path
        main.config.writePersistent = false
        layoutsConf.writePersistent = false
        window.quit()
    }

    spacing: UINative.scaleY(6)

    Widgets.Button {
        id: openFolder
        text: qsTr("Open save folder")
        tooltipText: qsTr("Open data save location")
        Layout.preferredWidth: options.buttonWidth
        onClicked: systemTasksModule.openAppData()
    }

    Item {
        implicitHeight: backUp.height
        Layout.fillWidth: true

        Widgets.Button {
            id: backUp
            width: options.buttonWidth
            text: qsTr("Make backup")
            tooltipText: qsTr("Make backup of current settings")
            onClicked: options.makeBackup()
        }

        Widgets.SettingsInformation {
            id: outcome

            anchors { left: backUp.right; right: parent.right; verticalCenter: parent.verticalCenter }
            leftPadding: UINative.scaleX(8)
            visible: fade.running
            textFormat: Text.StyledText
            Accessible.name: text.replace("<br>", " ")

            SequentialAnimation {
                id: fade
                PropertyAction { target: outcome; property: "opacity"; value: 1 }
                PauseAnimation { duration: 2000 }
                NumberAnimation { target: outcome; property: "opacity"; to: 0; duration: 1000 }
            }
        }
    }

    Widgets.ConfirmRow {
        id: warning

        messageText: qsTr("This will cause program to shut down")
        onConfirmed: options.chooseBackup()

        Widgets.Button {
            id: restore
            text: qsTr("Load backup")
            tooltipText: qsTr("Load settings from backup file")
            Layout.preferredWidth: options.buttonWidth
            onClicked: warning.ask()
        }
    }
}
