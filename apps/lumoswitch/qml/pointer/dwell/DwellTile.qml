import QtQuick 2.15
import "../../widgets" as Widgets

// A picture to rest on, with a bar that shows the time passing.
Item {
    id: tile

    property string name
    property alias source: picture.source
    property alias pictureRotation: picture.rotation
    property bool tinted: true
    property bool outlined: false
    // How much of the width the bar covers.
    property real progress: 0

    Accessible.role: Accessible.Button
    Accessible.name: name

    Widgets.Icon {
        id: picture
        anchors.centerIn: parent
        size: Math.min(tile.width, tile.height)
        color: tile.tinted ? interfaceConfig.textColor : "transparent"
    }

    Rectangle {
        width: tile.width * Math.min(1, tile.progress)
        height: tile.height
        color: interfaceConfig.targetedFill
        opacity: 0.6
    }

    Rectangle {
        anchors.fill: parent
        visible: tile.outlined
        color: "transparent"
        border { color: interfaceConfig.targeted; width: 3 }
    }
}
