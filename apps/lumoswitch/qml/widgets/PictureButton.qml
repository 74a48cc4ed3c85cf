import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// What the buttons that show only a picture have in common. The tooltip is also the accessible name.
T.Button {
    id: control

    readonly property alias image: picture
    property alias source: picture.source
    property alias size: picture.size
    property string tooltipText

    implicitWidth: picture.width + 2 * padding
    implicitHeight: picture.height + 2 * padding
    hoverEnabled: true
    Accessible.name: text || tooltipText

    Icon { id: picture; anchors.centerIn: parent }
    FocusFrame {}
    Tooltip { text: control.tooltipText }
}
