import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

CaptionRow {
    id: row

    property alias model: control.model
    property alias currentIndex: control.currentIndex
    property alias delegateTextRole: control.delegateTextRole
    readonly property alias currentText: control.currentText
    readonly property alias comboBox: control

    // The user chose the entry at `index`.
    signal activated(int index)

    ComboBox {
        id: control
        implicitWidth: UINative.scaleX(300)
        tooltipText: row.tooltipText
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Accessible.name: row.captionText
        onActivated: row.activated(index)
    }
}
