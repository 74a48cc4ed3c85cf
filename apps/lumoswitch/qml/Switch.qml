import QtQuick 2.15
import "settings" as Settings
import "shell" as Shell
import "widgets" as Widgets

// The controller: the settings window, the sources of presses and the one instance of every shared window.
Item {
    id: switchContainer

    readonly property alias window: window
    // The shared windows that keep the full-screen communicator closed while one of them has an owner.
    readonly property var scanningWindows: []

    signal buttonsLoaded()
    signal metaFunctionToggled(bool state, int targetId)

    function popup() {
        window.popup()
    }

    function allowFullscreenToOpen() {
        return scanningWindows.every(scanningWindow => !scanningWindow.owner)
    }

    function launchFullScreen(openInCommunication, byAutoClicker, givenText) {
        popup()
    }

    function save(config) {
        console.log("Starting to save")
        config = switchPanel.save(config)
        return config
    }

    function finishLoading() {
        buttonsLoaded()
    }

    Component.onCompleted: Qt.callLater(finishLoading)

    Shell.MainWindow {
        id: window

        content: Settings.SwitchPanel { id: switchPanel }
        onAboutToExit: {
            sapi.releaseVoices()
        }
    }

    Shell.TransparencyError { id: transparensyError }

    Widgets.FileChooser { id: fileChoser }
    Widgets.FileChooser { id: soundFileChoser; nameFilters: [qsTr("Sound files (*.wav *.mp3)")] }
    Widgets.FileChooser { id: backupFileDialog; nameFilters: ["Backup file (*.swbk)"] }
    Widgets.ColorChooser { id: guideColorDialog }
}
