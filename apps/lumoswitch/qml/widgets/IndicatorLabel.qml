import QtQuick 2.15

// The text beside the indicator of a check box, radio button or toggle switch.
Text {
    property Item control

    leftPadding: control.indicator.width + control.spacing
    text: control.text
    font: control.font
    color: control.enabled ? interfaceConfig.text : interfaceConfig.disabledText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
