import QtQuick 2.15
import UINative 1.0

Text {
    font: UINative.widgetLabelFont
    color: enabled ? interfaceConfig.text : interfaceConfig.disabledText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
