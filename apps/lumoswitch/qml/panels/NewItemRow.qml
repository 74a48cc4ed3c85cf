import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// Adds an active item, named as the field says, to a panel whose actuator has addItem().
RowLayout {
    id: row

    required property ActuatorPanel target
    property bool allowsEmptyName: false
    property alias placeholderText: field.placeholderText
    property alias tooltipText: plus.tooltipText

    function add() {
        if (field.text === "" && !allowsEmptyName)
            return
        target.edit(target.actuator.addItem(), { string: field.text, active: true })
        field.clear()
    }

    spacing: UINative.scaleX(2)

    Widgets.TextField {
        id: field
        Layout.fillWidth: true
        Accessible.name: placeholderText
        onAccepted: row.add()
    }

    Widgets.ImageButton {
        id: plus
        source: "qrc:/gfx/plus.svg"
        onClicked: row.add()
    }
}
