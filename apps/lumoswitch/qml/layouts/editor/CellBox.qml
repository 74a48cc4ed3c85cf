import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../widgets" as Widgets

// The rounded box of an editor cell, below the room for its header.
T.Button {
    id: box

    property color color: "transparent"

    anchors.fill: parent
    anchors.margins: 2
    anchors.topMargin: UINative.scaleY(23)
    clip: true

    background: Rectangle {
        radius: 5
        color: box.color
        border.color: "lightgray"
    }

    Widgets.FocusFrame {}
}
