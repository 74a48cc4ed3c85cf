import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.CheckBox {
    id: control

    property bool small: false
    property string tooltipText

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, indicator.height) + topPadding + bottomPadding
    verticalPadding: UINative.scaleY(4)
    rightPadding: UINative.scaleX(5)
    spacing: UINative.scaleX(8)
    font: UINative.widgetLabelFont

    indicator: Rectangle {
        x: control.leftPadding
        y: Math.round((control.height - height) / 2)
        width: UINative.scaleX(control.small ? 10 : 20)
        height: width
        radius: 2
        color: control.enabled ? Qt.darker(interfaceConfig.windowBG, 1.1) : "transparent"
        border.color: control.enabled ? interfaceConfig.textColor : interfaceConfig.disabled

        Icon {
            anchors.centerIn: parent
            size: parent.width - 2 * Math.round(parent.width / 8)
            source: control.checked ? "qrc:/gfx/iconmonstr-check-mark-2.svg" : ""
            color: parent.border.color
        }
    }

    contentItem: IndicatorLabel { control: control }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
