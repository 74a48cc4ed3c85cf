import QtQuick 2.15
import "../widgets" as Widgets

// Asks what to do with unsaved settings. Its user may be unable to answer, so it does not wait for ever.
Widgets.MessageWindow {
    id: dialog

    readonly property int secondsToDecide: 60

    signal save()
    signal discard()
    signal cancel()

    title: qsTr("Unsaved changes")
    text: qsTr("There are unsaved changes in settings. Save them?\n You have %1 seconds to decide").arg(secondsToDecide)
    question: true
    answers: [qsTr("Save"), qsTr("Discard"), qsTr("Cancel")]
    onAnswered: [save, discard, cancel][index]()

    Timer {
        id: savePendingClock
        interval: dialog.secondsToDecide * 1000
        running: dialog.visible
        onTriggered: {
            dialog.dismiss()
            dialog.discard()
        }
    }
}
