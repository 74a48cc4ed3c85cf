import QtQuick 2.15
import "grids.js" as Grids

// Shows the cells of an ObjectModel as the grid that a GridStepping scans. Where the grid is larger
// than the room, whole cells are shown and the view follows the current one.
Item {
    id: view

    // The cells, which size themselves; set together with `layout` through `show`.
    readonly property var model: repeater.model
    // `rows`, `columns`, `cellWidth`, `cellHeight`, `cellSpacing` and the two optional scales.
    property var layout: ({ rows: 1, columns: 1, cellWidth: 0, cellHeight: 0, cellSpacing: 0 })
    property int currentIndex: -1
    property real maximumWidth: Infinity
    property real maximumHeight: Infinity

    readonly property real pitchX: layout.cellWidth * (layout.cellWidthScale || 1) + layout.cellSpacing
    readonly property real pitchY: layout.cellHeight * (layout.cellHeightScale || 1) + layout.cellSpacing
    readonly property int shownColumns: fitting(layout.columns, maximumWidth, pitchX)
    readonly property int shownRows: fitting(layout.rows, maximumHeight, pitchY)

    function show(cells, gridLayout) {
        currentIndex = -1
        repeater.model = cells
        layout = gridLayout
    }

    function fitting(wanted, room, pitch) {
        return Math.max(1, Math.min(wanted, Math.floor(room / pitch)))
    }

    // How many columns or rows must scroll out of sight for number `position` to be seen.
    function scrolled(position, shown) {
        return Math.max(0, position + 1 - shown)
    }

    implicitWidth: Math.ceil(shownColumns * pitchX)
    implicitHeight: Math.ceil(shownRows * pitchY)
    clip: true

    onCurrentIndexChanged: {
        if (repeater.count > 0)
            Grids.cells(view).forEach((cell, index) => cell.current = index === currentIndex)
    }

    Grid {
        x: -view.pitchX * view.scrolled(view.currentIndex % columns, view.shownColumns)
        y: -view.pitchY * view.scrolled(Math.floor(view.currentIndex / columns), view.shownRows)
        columns: Math.max(1, view.layout.columns)
        spacing: view.layout.cellSpacing
        padding: spacing / 2

        Repeater {
            id: repeater
        }
    }
}
