import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.SpinBox {
    id: control

    property string unitText
    property string tooltipText

    component StepButton: Rectangle {
        property alias text: sign.text
        property bool pressed

        y: 1
        width: height
        height: parent.height - 2
        radius: UINative.scaleX(2)
        color: Qt.darker(interfaceConfig.selectedTab, pressed ? 1.2 : 1)
        opacity: enabled ? 1 : 0.45

        Text { id: sign; anchors.centerIn: parent; font: UINative.largeLabelFont; color: interfaceConfig.text }
    }

    implicitWidth: UINative.scaleX(150)
    implicitHeight: interfaceConfig.controlHeight
    horizontalPadding: height
    font: UINative.widgetLabelFont
    editable: true
    opacity: enabled ? 1 : 0.45
    textFromValue: value => unitText ? value + " " + unitText : String(value)
    valueFromText: text => {
        const typed = parseInt(text)
        return isNaN(typed) ? control.value : Math.max(from, Math.min(to, typed))
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: interfaceConfig.text
        selectionColor: interfaceConfig.focusColor
        readOnly: !control.editable
        selectByMouse: true
        clip: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    down.indicator: StepButton { x: 1; text: "−"; pressed: control.down.pressed }
    up.indicator: StepButton { x: control.width - width - 1; text: "+"; pressed: control.up.pressed }
    background: FieldBackground {}

    Tooltip { text: control.tooltipText }
}
