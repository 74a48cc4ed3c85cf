import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../widgets" as Widgets

// One row of ScanningSettings. It shows milliseconds as seconds unless `fractionDigits` is 0.
Widgets.ColumnLayout {
    id: row

    required property QtObject scanning
    required property string name
    readonly property alias slider: slider
    readonly property real setting: scanning.panel.value(scanning.keys[name])

    spacing: 0

    Widgets.SliderRow {
        id: slider

        value: row.setting
        // The global setting can lie outside the slider's range.
        valueText: textOf(row.setting)
        unitScale: fractionDigits === 0 ? 1 : 1000
        fractionDigits: 1
        unitText: qsTr("s")
        onMoved: row.scanning.choose(row.name, value)
    }

    Widgets.CheckBox {
        small: true
        text: qsTr("Use global setting")
        font: UINative.listLabelFont
        verticalPadding: UINative.scaleY(2)
        checked: row.scanning.isBound(row.name)
        Layout.leftMargin: slider.slider.x
        Accessible.description: slider.text
        onToggled: row.scanning.bind(row.name, checked)
    }
}
