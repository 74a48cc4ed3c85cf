import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.Button {
    id: control

    property real diWidth: 150
    property color buttonColor: interfaceConfig.selectedTab
    property color textColor: "black"
    property string tooltipText

    // A translation that is longer than the nominal width widens the button.
    implicitWidth: Math.max(UINative.scaleX(diWidth), Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: interfaceConfig.controlHeight
    horizontalPadding: UINative.scaleX(8)
    font: UINative.widgetLabelFont
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: UINative.scaleX(3)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.darker(control.buttonColor, control.down || control.checked ? 1.4
                                                                                      : control.hovered ? 0.94 : 1)
            }
            GradientStop { position: 1; color: Qt.darker(control.buttonColor, 1.2) }
        }
    }

    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
