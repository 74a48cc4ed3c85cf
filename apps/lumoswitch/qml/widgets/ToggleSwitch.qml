import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.Switch {
    id: control

    property string tooltipText

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: interfaceConfig.controlHeight
    rightPadding: UINative.scaleX(5)
    spacing: UINative.scaleX(8)
    font: UINative.widgetLabelFont

    indicator: Rectangle {
        y: Math.round((control.height - height) / 2)
        width: 2 * height
        height: UINative.scaleY(22)
        radius: height / 2
        color: control.checked && control.enabled ? interfaceConfig.enabled : interfaceConfig.disabled

        Rectangle {
            x: y + control.visualPosition * (parent.width - parent.height)
            y: 2
            width: height
            height: parent.height - 2 * y
            radius: height / 2
        }
    }

    contentItem: IndicatorLabel { control: control }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
