import QtQuick 2.15
import "../../widgets" as Widgets

KindRows {
    id: editor

    readonly property var letters: ["A", "B", "C", "D"]

    Widgets.SpinBoxRow {
        captionText: qsTr("Position")
        from: 1
        to: device.positions
        value: editor.target.position
        onValueModified: editor.edit({ position: value })
    }

    Chooser {
        captionText: qsTr("Key")
        tooltipText: qsTr("Key code of the signal")
        model: editor.letters
        chosenIndex: editor.letters.indexOf(editor.target.key)
        onActivated: editor.edit({ key: editor.letters[index] })
    }
}
