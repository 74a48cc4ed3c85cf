import QtQuick 2.15
import UINative 1.0
import "../../widgets" as Widgets

// One item in the editor's grid: its preview, under the buttons that move, add and remove.
Item {
    id: cell

    property var layout
    readonly property Item content: preview.item

    signal selected()
    signal add()
    signal remove()
    signal move(bool forward)

    component HeaderButton: Widgets.IconButton {
        size: UINative.scaleY(15)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        HeaderButton {
            source: "qrc:/gfx/arrowLeft.svg"
            tooltipText: qsTr("Move %1 back").arg(box.text)
            onClicked: cell.move(false)
        }

        HeaderButton {
            source: "qrc:/gfx/arrowRight.svg"
            tooltipText: qsTr("Move %1 forward").arg(box.text)
            onClicked: cell.move(true)
        }

        HeaderButton {
            source: "qrc:/gfx/plus.svg"
            tooltipText: qsTr("Add an item before %1").arg(box.text)
            onClicked: cell.add()
        }

        HeaderButton {
            source: "qrc:/gfx/iconmonstr-x-mark-5.svg"
            tooltipText: qsTr("Remove %1").arg(box.text)
            onClicked: cell.remove()
        }
    }

    CellBox {
        id: box

        text: cell.layout.name
        color: cell.layout.color || interfaceConfig.fillColor
        onClicked: cell.selected()

        Preview {
            id: preview

            anchors.centerIn: parent
            // Shrunk, not cut, to the cell.
            scale: Math.min(1, (box.width - 4) / Math.max(1, width), (box.height - 4) / Math.max(1, height))
            layout: cell.layout
        }
    }
}
