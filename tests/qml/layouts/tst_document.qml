import QtQuick 2.15
import QtTest 1.15

// The layouts of a fresh installation, copying and saving, and the cache of cell trees.
TestCase {
    id: test

    readonly property var builtIn: [2, 3, 4, 5, 7, 8]

    name: "LayoutsDocument"

    function listed() {
        return Array.from({ length: layoutsConf.layouts.count }, (_, row) => layoutsConf.layouts.get(row).layoutID)
    }

    function treeOf(id) {
        return gridStorage.getLGSI(layoutsConf.getLayoutById(id), test, false)
    }

    function save() {
        layoutsConf.changed = true
        layoutsConf.saveUserLayouts()
        return JSON.parse(desktop.readFile("layouts.json")).layouts
    }

    function cleanup() {
        main.loadBackup = ""
        listed().filter(id => id >= 30).forEach(keyboardStepping.removeLayout)
    }

    function test_builtInLayoutsAreComplete() {
        compare(listed(), builtIn)
        for (const id of builtIn) {
            const tree = treeOf(id)
            const keys = tree.subItems.map(cell => cell.layout.key)
            compare(keys.length, tree.layout.grid.rows * tree.layout.grid.columns)
            compare(new Set(keys).size, keys.length - (id === 2 ? 1 : 0), "layout " + id)
            for (const key of "abcdefghijklmnopqrstuvwxyz \b\n")
                verify(keys.includes(key), `layout ${id} has ${key}`)
        }
    }

    function test_defaultFollowsTheLanguage() {
        localeConfig.root.defaultLayout = 7
        compare(layoutsConf.getLayoutName(1), "ABC (sve)")
        compare(layoutsConf.getLayoutName("5"), "ABC (ger)")
        compare(layoutsConf.getLayoutById("1"), null)
    }

    function test_copiesTakeTheFirstFreeIdentifier() {
        keyboardStepping.copyLayout(4)
        keyboardStepping.copyLayout(4)
        compare([30, 31].map(layoutsConf.getLayoutName), ["ABC (eng)-Copy", "ABC (eng)-Copy"])
        compare(treeOf(30).model.count, 35)

        keyboardStepping.removeLayout(30)
        keyboardStepping.copyLayout(3)
        compare(listed(), builtIn.concat(31, 30))
        compare(treeOf(30).model.count, 44, "not the cells of the removed layout")
    }

    function test_onlyTheUsersLayoutsAreSaved() {
        keyboardStepping.copyLayout(4)
        const copy = layoutsConf.getLayoutById(30)
        copy.name = "Qwerty (fin)"
        copy.items[0].key = "changed"
        compare(save().map(layout => [layout.layoutID, layout.items[0].key]), [[30, "changed"]])
        layoutsConf.generateModel()
        compare(listed(), builtIn.concat(30))
        compare(layoutsConf.getLayoutById(4).items[0].key, "a")

        keyboardStepping.removeLayout(30)
        main.loadBackup = "chosen.swbk"
        compare(save().length, 1, "a backup is about to take the file's place")
    }

    function test_onlyAnnouncedTreesAreRebuilt() {
        const [english, german] = [treeOf(4), treeOf(5)]
        gridStorage.announceChanges([4])
        verify(treeOf(4) !== english && treeOf(5) === german)
        compare(gridStorage.findById(4, false), treeOf(4))
    }
}
