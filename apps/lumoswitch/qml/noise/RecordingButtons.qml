import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// Start and Stop, followed by the row's children.
RowLayout {
    id: row

    signal startWanted()

    spacing: UINative.scaleX(8)

    Widgets.Button {
        text: qsTr("Start")
        tooltipText: qsTr("Start recording")
        enabled: !nr.recording
        onClicked: row.startWanted()
    }

    Widgets.Button {
        text: qsTr("Stop")
        tooltipText: qsTr("Stop recording")
        enabled: nr.recording
        onClicked: nr.stopRecording()
    }
}
