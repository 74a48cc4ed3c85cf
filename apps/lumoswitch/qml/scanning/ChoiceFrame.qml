import QtQuick 2.15
import UINative 1.0
import "contrast.js" as Contrast

// The place of one item in a choice dialog: lit while it is current, and clickable.
Rectangle {
    id: frame

    property LinearScanner scanner
    required property int index
    // Not the model's data, which would keep a bare pointer to an item that may be deleted.
    readonly property var entry: scanner.entries[index] || { name: "", image: "" }
    readonly property bool current: index === scanner.currentIndex
    readonly property color textColor: Contrast.legible(interfaceConfig.textColor, color)

    radius: 5
    color: current ? interfaceConfig.targetedFill : "transparent"
    border.color: interfaceConfig.targeted
    border.width: current ? UINative.scaleX(3) : 0

    Accessible.role: Accessible.ListItem
    Accessible.name: entry.name
    Accessible.focused: current

    MouseArea {
        anchors.fill: parent
        onClicked: frame.scanner.click(frame.entry.item)
    }
}
