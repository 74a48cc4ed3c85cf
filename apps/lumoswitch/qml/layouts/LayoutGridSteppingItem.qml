import QtQuick 2.15
import QtQml.Models 2.15
import UINative 1.0
import "../scanning" as Scanning
import "nodes.js" as Nodes

// The cell of a layout node, with a child cell for each of the node's items. The cell kinds derive
// from it: they add `setAppr`, and say what they show through `caption` and `contentSize`.
Scanning.GridSteppingItem {
    id: cell

    // The child cells in node order, as a model for a view and as a list.
    readonly property ObjectModel model: ObjectModel {}
    property var subItems: []
    property bool recursive: true
    property bool onlySpoken: false
    // The layout was edited, and this tree is to be built again before its next use.
    property bool changePending: false

    property string caption
    readonly property color textColor: layout && layout.textColor ? layout.textColor : themeTextColor

    // Either the cell is as large as its content, or the content takes `contentShare` of the cell.
    property bool contentSetsSize: true
    readonly property real contentShare: 0.7
    property size contentSize: Qt.size(width, height)
    // A picture takes whatever size the captions of its grid need.
    property bool isPicture: false
    property real fontScale: 1.0
    property real nominalFontSize: interfaceConfig.font.nominalPointSize
    property int iconSize: 40

    // Called with the cell when the mouse selects it.
    property var onClickFunction: null
    property bool clickOnPress: false

    // For the communicator: the cell's place, and what it does under the current overlay.
    property int xPos: 0
    property int yPos: 0
    property var currentState: null

    // A text in this cell or in one below it has changed its size.
    signal contentDimensionsChanged()

    function setLayout(node) {
        Nodes.repair(node)
        model.clear()
        subItems.forEach(child => child.destroy())
        subItems = []
        layout = node
        if (cell.setAppr && node.appr)
            cell.setAppr(node.appr)
        const items = node.items || []
        if (recursive)
            items.forEach(item => appendSubItem(item))
        onlySpoken = items.length > 0 && items.every(item => item.speak === true)
        if (items.length > 0 && !node.grid)
            console.log("ERROR: " + (node.name || "a group") + " of a layout has no grid")
        node.grid = Object.assign({
            rows: 0, columns: 0, cellSpacing: UINative.scaleX(5),
            cellWidth: UINative.scaleX(40), cellWidthScale: 1,
            cellHeight: UINative.scaleY(40), cellHeightScale: 1
        }, node.grid)
        Nodes.fitGrid(node.grid, model.count)
    }

    function appendSubItem(item) {
        const node = Nodes.giveAppearance(Nodes.repair(Nodes.fromItem(item)))
        const kind = Nodes.kindOf(node)
        if (!Nodes.keyboardKinds.includes(kind)) {
            Nodes.logUnknownKind(kind)
            return
        }
        const child = Qt.createComponent(Nodes.cellFiles[kind]).createObject(nursery)
        child.setLayout(node)
        child.contentDimensionsChanged.connect(contentDimensionsChanged)
        model.append(child)
        subItems = subItems.concat(child)
    }

    function setOnClickFunction(clickFunction) {
        subItems.forEach(child => child.onClickFunction = clickFunction)
    }

    // The size in this cell of a text that has `points` at the nominal font size.
    function scaledFontSize(points) {
        return Math.max(1, Math.round(interfaceConfig.fontSize(points) * fontScale))
    }

    function setFontSize(points) {
        subItems.forEach(child => child.fontScale = points / interfaceConfig.font.nominalPointSize)
        nominalFontSize = points
    }

    function setIconSize(pixels) {
        subItems.forEach(child => child.iconSize = pixels)
        iconSize = pixels
    }

    function setDimensions() {
        if (!contentSetsSize)
            return
        const size = contentSize
        width = Math.ceil(size.width)
        height = Math.ceil(size.height)
    }

    function resetSubitemDimensions() {
        subItems.forEach(child => child.setDimensions())
    }

    // Makes every child as large as the largest caption among them.
    function setSubitemDiemsions() {
        const grid = layout.grid
        const sizes = subItems.filter(child => !child.isPicture).map(child => child.contentSize)
        const cellWidth = Math.max(grid.cellWidth, ...sizes.map(size => Math.ceil(size.width)))
        const cellHeight = Math.max(grid.cellHeight, ...sizes.map(size => Math.ceil(size.height)))
        grid.cellWidthScale = cellWidth / grid.cellWidth
        grid.cellHeightScale = cellHeight / grid.cellHeight
        subItems.forEach(child => child.setSpesificDimensions(cellWidth, cellHeight))
    }

    function setSpesificDimensions(newWidth, newHeight) {
        width = newWidth
        height = newHeight
        iconSize = Math.floor(0.75 * Math.min(newWidth, newHeight))
    }

    function setCurrentState() {
        currentState = {
            key: layout.key,
            acceptsSuggestions: layout.acceptsSuggestions,
            "function": layout["function"],
            subState: layout.subState,
            isExit: layout.isExit
        }
    }

    function setSubstate(overlay) {
        if (overlay.dummy === true)
            return
        const next = Object.assign({}, currentState)
        for (const key of ["function", "key", "subState", "speech", "isExit", "functionParameters"]) {
            if (overlay[key] !== undefined)
                next[key] = overlay[key]
        }
        if (overlay.acceptsSuggestions === true)
            next.acceptsSuggestions = true
        currentState = next
        if (overlay.appr && cell.setAppr)
            cell.setAppr(overlay.appr)
    }

    function getFunctionParameters() {
        return currentState && currentState.functionParameters !== undefined
                ? currentState.functionParameters : layout.functionParameters
    }

    function isInLine(line, isRow) {
        const first = isRow ? yPos : xPos
        const span = (isRow ? layout.appr.height : layout.appr.width) || 1
        return line >= first && line < first + span
    }

    Accessible.name: (layout && layout.name) || caption

    onLayoutChanged: cooldown.stop()

    // Holds the children while no view shows them.
    Item {
        id: nursery

        visible: false
    }

    Timer {
        id: cooldown
    }

    MouseArea {
        property bool pressedInCooldown: false

        function select() {
            if (pressedInCooldown || cooldown.running)
                return
            cooldown.interval = (cell.layout && cell.layout.pressCooldown) || 0
            cooldown.running = cooldown.interval > 0
            cell.onClickFunction(cell)
        }

        anchors.fill: parent
        enabled: !!cell.onClickFunction

        onPressedChanged: cell.buttonPressed = pressed
        onPressed: {
            pressedInCooldown = cooldown.running
            if (cell.clickOnPress)
                select()
        }
        onClicked: {
            if (!cell.clickOnPress)
                select()
        }
    }
}
