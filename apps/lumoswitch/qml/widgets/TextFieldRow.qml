import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

CaptionRow {
    id: row

    property alias text: control.text
    property alias placeholderText: control.placeholderText
    readonly property alias field: control

    signal textEdited(string text)
    signal editingFinished(string text)

    TextField {
        id: control
        implicitWidth: UINative.scaleX(300)
        tooltipText: row.tooltipText
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Accessible.name: row.captionText
        onTextEdited: row.textEdited(text)
        onEditingFinished: row.editingFinished(text)
    }
}
