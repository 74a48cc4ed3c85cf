import QtQuick 2.15
import UINative 1.0

// The place of one item in a choice dialog: lit while it is current, and clickable.
Rectangle {
    id: frame

    property LinearScanner scanner
    required property var modelData
    required property int index
    readonly property bool current: index === scanner.currentIndex

    radius: 5
    color: current ? interfaceConfig.targetedFill : "transparent"
    border.color: interfaceConfig.targeted
    border.width: current ? UINative.scaleX(3) : 0

    Accessible.role: Accessible.ListItem
    Accessible.name: modelData.name
    Accessible.focused: current

    MouseArea {
        anchors.fill: parent
        onClicked: frame.scanner.click(frame.modelData.item)
    }
}
