.pragma library
.import "../shell/objects.js" as Objects

// A node of a layout describes one cell. With `items` it is a group, whose items form a sub-grid.

// The documents of the cell kinds. Only the communicator makes cells of the last two.
const cellFiles = {
    text: "LayoutTextGridSteppingItem.qml",
    group: "LayoutGroupGridSteppingItem.qml",
    "function": "LayoutFunctionGridSteppingItem.qml",
    image: "LayoutImageGridSteppingItem.qml",
    input: "LayoutInputGridSteppingItem.qml",
    category: "LayoutGridSteppingCategoryItem.qml"
}
const keyboardKinds = ["text", "group", "function", "image"]

function copy(node) {
    const result = JSON.parse(JSON.stringify(node))
    delete result.root
    delete result.parent
    return result
}

function kindOf(node) {
    return node.appr && node.appr.name !== undefined ? node.appr.name : "text"
}

function logUnknownKind(kind) {
    console.log("Can not find appearance named '" + kind + "'")
}

// An item is a node, or a plain text that stands for the cell that shows and types it.
function fromItem(item) {
    return typeof item === "string" ? { appr: { name: "text", text: item }, key: item, title: item }
                                    : item
}

// A node that does not say how it looks shows its key.
function giveAppearance(node) {
    node.appr = node.appr || { name: "text", text: node.key || "" }
    return node
}

function rowsFor(count, columns) {
    return Math.max(1, Math.ceil(count / columns))
}

// Works out what a grid of `count` cells leaves open.
function fitGrid(grid, count) {
    if (count === 0)
        return
    if (grid.columns === 0) {
        grid.columns = grid.rows > 0 ? rowsFor(count, grid.rows) : Math.ceil(Math.sqrt(count))
        console.log(`ERROR: a grid of ${count} cells has no columns, using ${grid.columns}`)
    }
    grid.columns = Math.min(grid.columns, count)
    // Too few rows would hide cells that scanning still goes through.
    grid.rows = Math.max(grid.rows, rowsFor(count, grid.columns))
}

const isText = value => typeof value === "string"
const isFlag = value => typeof value === "boolean"
const isColor = value => isText(value) && (value === "" || !!Qt.lighter(value))
const isCaption = value => isText(value) || (Array.isArray(value) && value.every(
        entry => Objects.isMap(entry) && isText(entry.translation)))
const between = (low, high) => value => typeof value === "number" && value >= low && value <= high
const isCount = value => Number.isInteger(value) && between(0, 1000)(value)
const isTime = between(0, 3600000)

const nodeFields = {
    name: isText,
    title: isText,
    key: isText,
    altKey: isText,
    "function": isText,
    speech: isCaption,
    color: isColor,
    textColor: isColor,
    fillColor: isColor,
    pressCooldown: isTime,
    items: Array.isArray,
    appr: { name: isText, text: isCaption, upper: isCaption, lower: isCaption, source: isText },
    grid: {
        rows: isCount,
        columns: isCount,
        cellWidth: between(1, 4000),
        cellHeight: between(1, 4000),
        cellSpacing: between(0, 400),
        cellWidthScale: between(0.01, 4000),
        cellHeightScale: between(0.01, 4000)
    },
    stepping: {
        delay: isTime,
        firstStepDelay: isTime,
        longPressDelay: isTime,
        repeats: isCount,
        speak: isFlag,
        targetOnlyColumns: isFlag,
        longPressSelects: isFlag,
        longPressVerticalState: isFlag
    }
}

function dropBadFields(map, fields, path) {
    for (const key in fields) {
        const rule = fields[key]
        if (map[key] === undefined)
            continue
        if (Objects.isMap(rule) && Objects.isMap(map[key])) {
            dropBadFields(map[key], rule, path + key + ".")
        } else if (Objects.isMap(rule) || !rule(map[key])) {
            console.log(`ERROR: ignoring ${path}${key} of a layout: ${Objects.loggable(map[key])}`)
            delete map[key]
        }
    }
}

// Takes out of a node, but not out of its items, whatever is unusable, so that defaults apply.
function repair(node) {
    dropBadFields(node, nodeFields, "")
    const isItem = item => isText(item) || Objects.isMap(item)
    if (node.items && !node.items.every(isItem)) {
        console.log("ERROR: ignoring items of a layout that are neither cells nor texts")
        node.items = node.items.filter(isItem)
    }
    return node
}
