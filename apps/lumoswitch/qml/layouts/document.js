.pragma library
.import "../shell/objects.js" as Objects

// The layouts document: the built-in layouts followed by the user's own.

const firstUserId = 30

function asList(value) {
    return value === undefined || value === null ? [] : [].concat(value)
}

// Entries that are no layouts stay in the list, so that saving does not lose what could be mended.
function join(enclosed, persistent) {
    const builtIn = Objects.isMap(enclosed) ? enclosed : {}
    const user = Objects.isMap(persistent) ? persistent : { layouts: persistent }
    const root = Object.assign({}, builtIn, user)
    root.layouts = asList(builtIn.layouts).concat(asList(user.layouts))
    for (const entry of root.layouts) {
        if (Objects.isMap(entry) && /^\d+$/.test(entry.layoutID))
            entry.layoutID = Number(entry.layoutID)
    }
    return root
}

function isLayout(entry) {
    return Objects.isMap(entry) && Number.isInteger(entry.layoutID)
}

// Numbers and texts compare equal.
function find(root, id) {
    return root.layouts.find(entry => isLayout(entry) && String(entry.layoutID) === String(id))
}

function keyboardLayouts(root) {
    return root.layouts.filter((entry, index) => {
        if (isLayout(entry) && find(root, entry.layoutID) === entry)
            return !entry.fullscreen
        console.log(`ERROR: entry ${index} of the layouts has no identifier of its own`)
        return false
    })
}

function nameOf(layout) {
    return typeof layout.name === "string" ? layout.name : String(layout.layoutID)
}

function unusedId(root) {
    let id = firstUserId
    while (find(root, id))
        ++id
    return id
}

function purge(node) {
    if (!Objects.isMap(node))
        return
    delete node.root
    delete node.parent
    if (Array.isArray(node.items))
        node.items.forEach(purge)
}

// The document as it is stored. A built-in layout stands before any namesake of the user's.
function userPart(root, enclosed) {
    const layouts = root.layouts.slice()
    for (const builtIn of asList(enclosed && enclosed.layouts)) {
        const index = layouts.findIndex(entry => isLayout(entry) && entry.name === builtIn.name
                                        && entry.layoutID === builtIn.layoutID)
        if (index >= 0)
            layouts.splice(index, 1)
    }
    layouts.forEach(purge)
    return Object.assign({}, root, { layouts: layouts })
}
