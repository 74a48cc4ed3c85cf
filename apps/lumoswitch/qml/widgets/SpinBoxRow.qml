import QtQuick 2.15

CaptionRow {
    id: row

    property alias from: control.from
    property alias to: control.to
    property alias value: control.value
    property alias unitText: control.unitText
    readonly property alias spinBox: control

    // The user changed the number.
    signal valueModified(int value)

    SpinBox {
        id: control
        tooltipText: row.tooltipText
        Accessible.name: row.captionText
        onValueModified: row.valueModified(value)
    }
}
