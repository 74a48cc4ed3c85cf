import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

T.ScrollBar {
    id: control

    implicitWidth: UINative.scaleX(14)
    implicitHeight: implicitWidth
    padding: UINative.scaleX(2)
    minimumSize: 0.08
    hoverEnabled: true
    visible: policy === T.ScrollBar.AlwaysOn || (policy === T.ScrollBar.AsNeeded && size < 1)

    background: Rectangle { radius: Math.min(width, height) / 2; color: interfaceConfig.hoverFill }
    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: control.pressed || control.hovered ? interfaceConfig.unselectedTab : interfaceConfig.disabled
    }
}
