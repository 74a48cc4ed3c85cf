import QtQuick 2.15
import Buttons 1.0
import UINative 1.0
import "../scanning" as Scanning

// Shows the chord that a key actuator sends.
Scanning.ScanningWindow {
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
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
           | (grabsFocus ? Qt.Window : Qt.SplashScreen | Qt.WindowDoesNotAcceptFocus)

    body: Item {
        implicitWidth: Math.max(UINative.scaleX(200), label.implicitWidth + UINative.scaleX(60)) - 2 * margins.width
        implicitHeight: label.implicitHeight + UINative.scaleY(60) - 2 * margins.height

        Scanning.ScanningText {
            id: label
            x: (parent.implicitWidth - width) / 2
            y: (parent.implicitHeight - height) / 2
            text: keyWindow.chord
            font.pointSize: UINative.scaleY(interfaceConfig.fontSize(20))
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
