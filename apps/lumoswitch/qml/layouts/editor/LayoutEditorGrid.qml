import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import UINative 1.0
import "../../widgets" as Widgets
import "editing.js" as Editing

// The items of a node in their grid, followed by the cell that adds one. It scrolls sideways.
Flickable {
    id: area

    property var layout
    readonly property real naturalCellWidth: Math.max(layout.grid.cellWidth + layout.grid.cellSpacing,
                                                      UINative.scaleX(100))
    // The columns share the width there is, down to the room that a cell's buttons need; the rest scrolls.
    readonly property real cellWidth: Math.max(UINative.scaleX(64),
                                               Math.min(naturalCellWidth, Math.floor(width / columns)))
    readonly property int columns: Math.max(1, cells.columns)
    // Never lower than the header and a preview of two lines.
    readonly property real cellHeight: Math.max(layout.grid.cellHeight + layout.grid.cellSpacing, 62)
                                       + UINative.scaleY(20)

    signal selected(int index)
    signal append()
    signal add(int index)
    signal remove(int index)
    signal move(bool forward, int index)

    implicitHeight: cells.height + (bar.visible ? bar.height : 0)
    contentWidth: cells.width
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    T.ScrollBar.horizontal: Widgets.ScrollBar { id: bar }

    Grid {
        id: cells

        columns: area.layout.grid.columns

        Repeater {
            model: Editing.itemCount(area.layout)

            LayoutEditorGridItemContainer {
                width: area.cellWidth
                height: area.cellHeight
                layout: (area.layout.items || [])[index] || Editing.completeItem({})

                onSelected: area.selected(index)
                onAdd: area.add(index)
                onRemove: area.remove(index)
                onMove: area.move(forward, index)
            }
        }

        LayoutEditorGridAppendItem {
            width: area.cellWidth
            height: area.cellHeight
            onAppend: area.append()
        }
    }
}
