import QtQuick 2.15
import "../../layouts/nodes.js" as Nodes
import "items.js" as Items
import "placement.js" as Placement

// The cells of one screen of the full-screen layout, and the overlays that change them.
Item {
    id: board

    required property var config
    property var subStates: []
    // See area.js.
    required property var area
    property bool upperCase: false
    property bool alarmPlaying: false

    property var grid: ({ rows: 1, columns: 1, cellSpacing: 0 })
    // BoardCells, in the order of the screen's items.
    property var cells: []
    readonly property Item inputCell: (cells.find(slot => slot.isInput) ?? {}).cell ?? null
    readonly property size pitch: Qt.size(width / grid.columns, height / grid.rows)
    readonly property size spacing: Qt.size(Math.max(0, grid.cellSpacing + area.horSpacing),
                                            Math.max(0, grid.cellSpacing + area.verSpacing))

    signal clicked(Item slot)
    // The cells have other sizes.
    signal resized()

    function clear() {
        const old = cells
        cells = []
        for (const slot of old) {
            slot.visible = false
            slot.destroy()
        }
    }

    function build(screenLayout) {
        clear()
        grid = screenLayout.grid
        const nodes = screenLayout.items.filter(d.isKnownKind)
                                        .map(item => Items.forScreen(item, config, interfaceConfig.parvelEdition))
        const spots = Placement.place(nodes, grid.columns)
        cells = nodes.map((node, index) => cellComponent.createObject(board, { board, node, spot: spots[index] }))
    }

    function cellsThatDo(functionName) {
        return cells.filter(slot => slot.functionName === functionName)
    }

    // Lays an overlay over the cells, item by item.
    function setSubState(name) {
        const items = d.overlayItems(name)
        if (items && items.length !== cells.length)
            console.log(`Could not apply ${name}. Incompatible substate`)
        else if (items)
            items.forEach((item, index) => d.lay(item, cells[index]))
    }

    // Lays an overlay's items over the cells that have the same functions, whichever screen it was made for.
    function setSubStateByFunction(name) {
        for (const item of d.overlayItems(name) ?? []) {
            if (!item.dummy)
                cellsThatDo(item["function"]).forEach(slot => d.lay(item, slot))
        }
    }

    // Gives the cells one font size: the largest at which each of their texts fits.
    function shareFontSize(slots, limit = Infinity) {
        const texts = slots.map(slot => slot.cell.textElement)
        texts.forEach(text => text.setFontSize(0))
        const size = Math.min(limit, ...texts.filter(text => text.visible).map(text => text.getFontSize()))
        texts.forEach(text => text.setFontSize(size))
    }

    x: area.x
    y: area.y
    width: area.width
    height: area.height

    onPitchChanged: Qt.callLater(resized)
    onSpacingChanged: Qt.callLater(resized)

    QtObject {
        id: d

        function isKnownKind(item) {
            const known = item.appr.name in Nodes.cellFiles
            if (!known)
                Nodes.logUnknownKind(item.appr.name)
            return known
        }

        function overlayItems(name) {
            const subState = board.subStates.find(candidate => candidate.name === name)
            if (!subState)
                console.log("ERROR: could not find substate: " + name)
            return subState && subState.items
        }

        function lay(item, slot) {
            if (!item.dummy)
                slot.overlay(Items.forOverlay(item, slot.node, board.config))
        }
    }

    Component { id: cellComponent; BoardCell {} }
}
