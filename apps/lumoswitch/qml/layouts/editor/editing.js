.pragma library
.import "../nodes.js" as Nodes

// The editor's changes to the nodes of a layout, all made in place.

// What a new cell shows and types until it is edited.
const newItem = "i"

// These act on the window that has the focus, which in the communicator is the communicator itself.
const windowFunctions = ["windowMaximize", "windowMinimize", "windowRestore", "windowClose",
                         "windowDesktop"]

function itemCount(node) {
    return node.items ? node.items.length : 0
}

function completeGrid(node) {
    Nodes.repair(node)
    node.stepping = Object.assign({ longPressVerticalState: false, longPressSelects: false },
                                  node.stepping)
    node.grid = Object.assign({ rows: 0, cellWidth: 40, cellWidthScale: 1, cellHeight: 40,
                                cellHeightScale: 1, cellSpacing: 5 }, node.grid)
    node.grid.columns = node.grid.columns || 3
}

// Makes of an item, which may be a plain text, a node with everything that the editor shows.
function completeItem(item) {
    const node = typeof item === "string" ? { key: item, name: item } : item
    completeGrid(node)
    Nodes.giveAppearance(node)
    node.name = node.name || ""
    node.speech = node.speech || ""
    return node
}

// Readies a layout or a group for showing its items, and again after each change to them.
function prepare(node) {
    completeGrid(node)
    if (node.items)
        node.items = node.items.map(completeItem)
    node.grid.rows = Nodes.rowsFor(itemCount(node), node.grid.columns)
}

function insert(node, index) {
    node.items = node.items || []
    node.items.splice(index, 0, newItem)
}

function move(node, index, forward) {
    const other = forward ? index + 1 : index - 1
    if (other >= 0 && other < node.items.length)
        node.items.splice(other, 0, node.items.splice(index, 1)[0])
}

function setFunction(node, name) {
    if (name === "") {
        delete node["function"]
        delete node.disabledInCommunicator
        return
    }
    node["function"] = name
    node.disabledInCommunicator = windowFunctions.includes(name)
}
