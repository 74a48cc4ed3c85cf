import QtQuick 2.15
import Buttons 1.0
import UINative 1.0
import "../widgets" as Widgets

// Shows the chord that a key actuator sends.
Widgets.PopupWindow {
    id: keyWindow

    property KeyActuator actuator
    property bool grabsFocus: false

    readonly property string chord: [
        actuator.mod & KeyActuator.Shift ? qsTr("Shift") : "",
        actuator.mod & KeyActuator.Ctrl ? qsTr("Control") : "",
        actuator.mod & KeyActuator.Alt ? qsTr("Alt") : "",
        actuator.text
    ].filter(name => name !== "").join(" + ")

    title: qsTr("Key press")
    flags: (grabsFocus ? Qt.Window : Qt.SplashScreen) | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: Math.max(UINative.scaleX(200), label.implicitWidth + UINative.scaleX(60))
    height: label.implicitHeight + UINative.scaleY(60)
    x: screen.virtualX + (screen.width - width) / 2
    y: screen.virtualY + (screen.height - height) / 2

    content: Widgets.SettingsInformation {
        id: label
        text: keyWindow.chord
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        color: interfaceConfig.textColor
        font: Qt.font({ family: interfaceConfig.font.family, pointSize: UINative.scaleY(interfaceConfig.fontSize(20)) })
        horizontalAlignment: Text.AlignHCenter
    }
}
