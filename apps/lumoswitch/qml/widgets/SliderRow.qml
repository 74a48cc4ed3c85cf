import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0

CaptionRow {
    id: row

    property string text
    property alias from: control.from
    property alias to: control.to
    property alias value: control.value
    property alias unitScale: control.unitScale
    property alias fractionDigits: control.fractionDigits
    property string unitText
    property string valueText: textOf(control.value)
    readonly property alias slider: control
    readonly property real valueWidth: valueLabel.width

    // The user moved the slider.
    signal moved(real value)

    function textOf(amount) {
        return control.textOf(amount) + (unitText ? " " + unitText : "")
    }

    captionText: text

    SettingsSlider {
        id: control
        tooltipText: row.tooltipText
        Layout.fillWidth: true
        Layout.minimumWidth: UINative.scaleX(70)
        Accessible.name: row.captionText
        onMoved: row.moved(Number(value.toFixed(6)))
    }

    SettingsInformation {
        id: valueLabel
        text: row.valueText
        wrapMode: Text.NoWrap
        Layout.minimumWidth: Math.max(implicitWidth, UINative.scaleX(56))
    }
}
