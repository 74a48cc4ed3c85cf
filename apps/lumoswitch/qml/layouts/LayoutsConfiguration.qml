import QtQuick 2.15
import Buttons 1.0
import "document.js" as Document
import "nodes.js" as Nodes

// The built-in layouts and the user's own as one document, of which only the latter are saved.
Configuration {
    // The identifier that stands for the default layout of the program's language.
    readonly property int defaultLayoutId: 1
    property var root: mergeLayouts(enclosed, persistent)
    // The keyboard layouts as {name, layoutID, readOnly}; filled by `generateModel`.
    readonly property ListModel layouts: ListModel {}

    function mergeLayouts(builtIn, usersCopy) {
        return Document.join(builtIn, usersCopy)
    }

    function generateModel() {
        layouts.clear()
        for (const layout of Document.keyboardLayouts(root)) {
            layouts.append({ name: Document.nameOf(layout), layoutID: layout.layoutID,
                             readOnly: layout.readOnly === true })
        }
    }

    function getLayoutById(id) {
        const wanted = id === defaultLayoutId ? localeConfig.root.defaultLayout : id
        const layout = Document.find(root, wanted)
        if (!layout)
            console.log("ERROR: no layout found with id: " + wanted)
        return layout || null
    }

    // The layout that the keyboard showed last, or null. The built-in document's "1" names none: a fresh
    // installation has not shown one yet, which is no fault to log.
    function currentLayout() {
        return root.current === enclosed.current ? null : getLayoutById(root.current)
    }

    function getLayoutName(id) {
        const layout = getLayoutById(id)
        return layout ? Document.nameOf(layout) : null
    }

    function getUniqueId() {
        return Document.unusedId(root)
    }

    function copyById(layoutId) {
        const original = getLayoutById(layoutId)
        if (!original)
            return
        root.layouts.push(Object.assign(Nodes.copy(original), {
            name: Document.nameOf(original) + "-" + qsTr("Copy"),
            readOnly: false,
            layoutID: getUniqueId()
        }))
    }

    function removeById(layoutId) {
        const index = root.layouts.findIndex(entry => entry && entry.layoutID === layoutId)
        if (index >= 0)
            root.layouts.splice(index, 1)
    }

    function saveUserLayouts() {
        if (main.loadBackup !== "")
            console.log("Loading backup. Don't save")
        else if (changed)
            persistent = Document.userPart(root, enclosed)
    }

    source: "layouts"
    makesBackup: true
}
