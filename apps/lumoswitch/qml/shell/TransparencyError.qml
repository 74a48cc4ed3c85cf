import QtQuick 2.15
import "../widgets" as Widgets

// Explains why the features that need transparent windows are unavailable.
Widgets.MessageWindow {
    id: dialog

    // A message that comes up by itself (`utimer`) is spoken, and goes away by itself.
    function showError(utimer) {
        text = qsTr("An Aero theme must be used for this feature to work in Windows 7")
        errorCloseTimer.stop()
        if (utimer) {
            text += qsTr("\nThis message will close in 10 seconds")
            errorCloseTimer.start()
            sapi.text = text
        }
        open()
    }

    title: qsTr("Error")

    Timer { id: errorCloseTimer; interval: 10000; onTriggered: dialog.dismiss() }
}
