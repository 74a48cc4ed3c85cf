import QtQuick 2.15
import UINative 1.0

// Outlines the control it is declared in while that has the keyboard's focus.
Rectangle {
    anchors.fill: parent
    z: 1
    visible: parent.visualFocus
    color: "transparent"
    radius: UINative.scaleX(3)
    border.color: interfaceConfig.focusColor
    border.width: 2
}
