import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.RadioButton {
    id: control

    property bool small: false
    property string tooltipText

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, indicator.height) + topPadding + bottomPadding
    padding: UINative.scaleX(5)
    spacing: UINative.scaleX(5)
    font: UINative.widgetLabelFont

    indicator: Rectangle {
        x: control.leftPadding
        y: Math.round((control.height - height) / 2)
        width: UINative.scaleX(control.small ? 14 : 20)
        height: width
        radius: width / 2
        border.color: control.enabled ? interfaceConfig.text : interfaceConfig.disabled

        Rectangle {
            anchors.fill: parent
            anchors.margins: Math.round(parent.width / 5)
            visible: control.checked
            radius: width / 2
            color: control.enabled ? interfaceConfig.enabled : interfaceConfig.disabled
        }
    }

    contentItem: IndicatorLabel {
        control: control
        leftPadding: picture.x + (picture.visible ? picture.width + control.spacing : 0)

        Icon {
            id: picture
            x: control.indicator.width + control.spacing
            anchors.verticalCenter: parent.verticalCenter
            visible: source.toString() !== ""
            size: control.indicator.height
            source: control.icon.source
        }
    }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
