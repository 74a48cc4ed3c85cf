import QtQuick 2.15
import UINative 1.0
import "../../widgets" as Widgets

// The "+" that ends the editor's grid.
Item {
    id: cell

    signal append()

    CellBox {
        text: qsTr("Add item")
        onClicked: cell.append()

        Widgets.Icon {
            anchors.centerIn: parent
            size: UINative.scaleY(30)
            source: "qrc:/gfx/plus.svg"
        }
    }
}
