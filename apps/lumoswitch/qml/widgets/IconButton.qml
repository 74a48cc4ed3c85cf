import QtQuick 2.15
import UINative 1.0

// A flat button that lights up under the pointer.
PictureButton {
    id: control

    padding: UINative.scaleY(4)
    opacity: enabled ? 1 : 0.35

    background: Rectangle {
        visible: control.hovered || control.down
        radius: UINative.scaleX(3)
        color: control.down ? interfaceConfig.selectedTab : interfaceConfig.hoverFill
    }
}
