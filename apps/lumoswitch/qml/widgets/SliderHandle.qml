import QtQuick 2.15
import UINative 1.0

Rectangle {
    property bool pressed

    anchors.verticalCenter: parent.verticalCenter
    implicitWidth: UINative.scaleX(30)
    implicitHeight: implicitWidth
    radius: width / 2
    color: pressed ? interfaceConfig.enabled : interfaceConfig.disabled
    border.color: enabled ? interfaceConfig.enabled : interfaceConfig.disabled
}
