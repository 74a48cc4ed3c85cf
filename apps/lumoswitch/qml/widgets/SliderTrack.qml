import QtQuick 2.15
import UINative 1.0

// A slider's groove, filled between two distances from its left end.
Rectangle {
    property real fillFrom: 0
    property real fillTo: 0

    anchors.verticalCenter: parent.verticalCenter
    height: UINative.scaleY(5)
    radius: height / 2
    color: interfaceConfig.disabled

    Rectangle {
        x: parent.fillFrom
        width: parent.fillTo - x
        height: parent.height
        visible: enabled
        radius: parent.radius
        color: interfaceConfig.enabled
    }
}
