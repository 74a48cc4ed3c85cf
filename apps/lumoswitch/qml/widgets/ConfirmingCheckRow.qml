import QtQuick 2.15

// A check box that asks before it is ticked.
ConfirmRow {
    id: row

    property alias checkText: box.text
    property alias tooltipText: box.tooltipText
    property bool checked: false

    signal accepted()
    signal shouldSave()

    onConfirmed: {
        checked = true
        accepted()
        shouldSave()
    }

    CheckBox {
        id: box
        checked: row.checked
        nextCheckState: () => checkState
        onClicked: {
            if (row.checked) {
                row.checked = false
                row.shouldSave()
            } else {
                row.ask()
            }
        }
    }
}
