import QtQuick 2.15
import "nodes.js" as Nodes

// Keeps the cell tree of every layout that has been shown, until the layout is edited.
QtObject {
    // {id, isCommunicator, tree}
    property var entries: []
    readonly property Component treeComponent: Component { LayoutGridSteppingItem {} }

    function indexOf(id, isCommunicator) {
        return entries.findIndex(entry => entry.id === id && entry.isCommunicator === !!isCommunicator)
    }

    function findById(id, isCommunicator) {
        const entry = entries[indexOf(id, isCommunicator)]
        return entry ? entry.tree : null
    }

    function removeFromList(id, isCommunicator) {
        const index = indexOf(id, isCommunicator)
        if (index >= 0)
            entries.splice(index, 1)[0].tree.destroy()
    }

    function getLGSI(layout, parent, isCommunicator) {
        const cached = findById(layout.layoutID, isCommunicator)
        if (cached && !cached.changePending)
            return cached
        if (cached) {
            console.log(layout.name + " was changed. Recreating")
            removeFromList(layout.layoutID, isCommunicator)
        }
        const tree = treeComponent.createObject(parent)
        tree.setLayout(Nodes.copy(layout))
        entries.push({ id: layout.layoutID, isCommunicator: !!isCommunicator, tree: tree })
        return tree
    }

    function announceChanges(ids) {
        for (const entry of entries) {
            if (ids.includes(entry.id))
                entry.tree.changePending = true
        }
    }
}
