import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

// A flat button that shows only a picture. Its tooltip is also its accessible name.
T.Button {
    id: control

    property alias source: picture.source
    property alias size: picture.size
    property alias color: picture.color
    property alias iconRotation: picture.rotation
    property string tooltipText

    implicitWidth: size + 2 * padding
    implicitHeight: size + 2 * padding
    padding: UINative.scaleY(4)
    hoverEnabled: true
    opacity: enabled ? 1 : 0.35
    Accessible.name: text || tooltipText

    background: Rectangle {
        visible: control.hovered || control.down
        radius: UINative.scaleX(3)
        color: control.down ? interfaceConfig.selectedTab : interfaceConfig.hoverFill
    }

    Icon { id: picture; anchors.centerIn: parent }
    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
