import QtQuick 2.15
import "../../widgets" as Widgets

// The grid in which a node's items are scanned.
NodeSettings {
    id: settings

    title: qsTr("Grid")

    Repeater {
        model: [
            { key: "columns", text: qsTr("Columns"), from: 1, to: 20 },
            { key: "cellSpacing", text: qsTr("Spacing"), from: 0, to: 20 },
            { key: "cellWidth", text: qsTr("Width"), from: 40, to: 400 },
            { key: "cellHeight", text: qsTr("Height"), from: 40, to: 400 }
        ]

        Widgets.SpinBoxRow {
            captionText: modelData.text
            from: modelData.from
            to: modelData.to
            value: settings.layout.grid[modelData.key]
            onValueModified: settings.set(settings.layout.grid, modelData.key, value)
        }
    }

    // The two exclude each other. A file that has both on can still have them turned off.
    Widgets.CheckBox {
        id: selects

        text: qsTr("Long press selects key")
        checked: settings.layout.stepping.longPressSelects
        enabled: checked || !turns.checked
        onToggled: settings.set(settings.layout.stepping, "longPressSelects", checked)
    }

    Widgets.CheckBox {
        id: turns

        text: qsTr("Long press changes scanning direction")
        checked: settings.layout.stepping.longPressVerticalState
        enabled: checked || !selects.checked
        onToggled: settings.set(settings.layout.stepping, "longPressVerticalState", checked)
    }
}
