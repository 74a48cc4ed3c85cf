import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../scanning" as Scanning
import "../../widgets" as Widgets
import "unicode.js" as Unicode

// Picks a character from one of the Unicode blocks.
Item {
    id: table

    readonly property var block: Unicode.blocks[Math.max(0, blockList.currentIndex)]

    // {code, rendered}
    signal selected(var character)

    implicitWidth: 8 * characters.cellWidth + bar.width
    implicitHeight: UINative.scaleY(500)

    Widgets.ComboBox {
        id: blockList

        width: parent.width
        model: Unicode.blocks.map(entry => entry.name)
        Accessible.name: qsTr("Unicode block")
    }

    GridView {
        id: characters

        anchors.fill: parent
        anchors.topMargin: blockList.height + UINative.scaleY(8)
        cellWidth: UINative.scaleX(80)
        cellHeight: UINative.scaleY(80)
        model: table.block.last - table.block.first + 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: Widgets.ScrollBar { id: bar }

        delegate: T.Button {
            id: cell

            readonly property int code: table.block.first + index

            width: characters.cellWidth
            height: characters.cellHeight
            text: "0x" + code.toString(16)
            hoverEnabled: true
            background: Rectangle {
                color: cell.hovered ? interfaceConfig.hoverFill : "transparent"
                border.color: "lightgray"
            }
            onClicked: table.selected({ code: code, rendered: glyph.text })

            Scanning.ScanningText {
                id: glyph

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -codeLabel.height / 2
                text: Unicode.rendered(cell.code)
                color: interfaceConfig.text
                font.pointSize: 20
            }

            Scanning.ScanningText {
                id: codeLabel

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                bottomPadding: UINative.scaleY(4)
                text: cell.text
                color: interfaceConfig.text
                font.pointSize: 8
            }

            Widgets.FocusFrame {}
        }
    }
}
