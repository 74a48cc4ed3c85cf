import QtQuick 2.15
import QtQuick.Layouts 1.15
import UINative 1.0
import "../../widgets" as Widgets
import "editing.js" as Editing

// The editor's page for a layout or for one of its cells: the items in it, and its settings.
Item {
    id: page

    // Edited in place; `refresh` tells everything that shows it.
    property var layout: Editing.completeItem({})
    // Whether the node is a layout itself, which has a name and a grid but is no cell.
    property bool root: false

    signal nameChanged(string newName)
    signal openNode(var node)
    signal removalWanted(int index)
    signal back()

    function setLayout(node) {
        Editing.prepare(node)
        layout = node
    }

    function refresh() {
        setLayout(layout)
    }

    function selected(index) {
        openNode(layout.items[index])
    }

    function append() {
        add(Editing.itemCount(layout))
    }

    function add(index) {
        Editing.insert(layout, index)
        refresh()
    }

    function remove(index) {
        layout.items.splice(index, 1)
        refresh()
    }

    function move(forward, index) {
        Editing.move(layout, index, forward)
        refresh()
    }

    RowLayout {
        id: heading

        width: parent.width

        Widgets.IconButton {
            source: "qrc:/gfx/iconmonstr-arrow-2-reverse.svg"
            size: UINative.scaleY(26)
            tooltipText: qsTr("Back")
            onClicked: page.back()
        }

        Text {
            text: page.layout.name || ""
            textFormat: Text.PlainText
            color: interfaceConfig.text
            font.family: interfaceConfig.font.family
            font.pointSize: 16
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    Widgets.ScrollArea {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: heading.height + UINative.scaleY(6)
        contentHeight: column.height

        Widgets.ColumnLayout {
            id: column

            width: scroller.availableWidth

            LayoutEditorGrid {
                layout: page.layout
                Layout.fillWidth: true

                onSelected: page.selected(index)
                onAppend: page.append()
                onAdd: page.add(index)
                onMove: page.move(forward, index)
                onRemove: page.removalWanted(index)
            }

            ContentSettings {
                layout: page.layout
                nameOnly: page.root
                onEdited: page.refresh()
                onRenamed: page.nameChanged(page.layout.name)
            }

            AppearanceSettings {
                visible: !page.root
                layout: page.layout
                onEdited: page.refresh()
            }

            GridSettings {
                layout: page.layout
                onEdited: page.refresh()
            }
        }
    }
}
