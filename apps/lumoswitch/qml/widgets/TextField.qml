import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import UINative 1.0

Controls.TextField {
    id: control

    property color backgroundColor: readOnly ? interfaceConfig.hoverFill : "white"
    property string tooltipText

    implicitWidth: UINative.scaleX(200)
    implicitHeight: interfaceConfig.controlHeight
    padding: 0
    leftPadding: UINative.scaleX(8)
    rightPadding: leftPadding
    font: UINative.listLabelFont
    color: enabled ? interfaceConfig.text : interfaceConfig.disabledText
    selectionColor: interfaceConfig.focusColor
    selectByMouse: true
    background: FieldBackground { color: control.backgroundColor }

    Tooltip { text: control.tooltipText }
}
