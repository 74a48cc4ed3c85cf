import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0

// A picture that acts as a button. Its tooltip is also its accessible name.
T.Button {
    id: control

    readonly property alias image: picture
    property alias source: picture.source
    property alias size: picture.size
    // Lies under the picture.
    property color tint: "transparent"
    property bool active: true
    property string tooltipText
    readonly property bool mouseOver: hovered

    implicitWidth: picture.width + 2 * padding
    implicitHeight: picture.height + 2 * padding
    padding: 3
    enabled: active
    hoverEnabled: true
    scale: mouseOver && active ? 1.1 : 1
    Accessible.name: tooltipText
    // A button does not count the second of two quick clicks, even when the first was on its neighbour.
    onDoubleClicked: clicked()

    background: Rectangle { color: control.tint; opacity: 0.25 }

    Icon { id: picture; anchors.centerIn: parent; opacity: control.active ? 1 : 0.25 }
    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
