import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/layouts"

// A user's layouts file that is wrong in every way: see tst_damaged.files.
TestCase {
    id: test

    name: "DamagedLayouts"

    Component { id: chooserComponent; LayoutChooser {} }

    function initTestCase() {
        clock.freeze()
    }

    function test_1_savingLosesNothing() {
        const before = JSON.parse(desktop.readFile("layouts.json")).layouts
        before[3].layoutID = 31
        keyboardStepping.copyLayout(2)
        layoutsConf.changed = true
        layoutsConf.saveUserLayouts()
        const after = JSON.parse(desktop.readFile("layouts.json")).layouts
        compare(after.pop().layoutID, 34)
        compare(after, before)
        compare(layoutsConf.getLayoutName(4), "ABC (eng)")
    }

    function test_2_whatIsLeftWorks_data() {
        return [{ tag: "sound", id: 30, cells: 2 }, { tag: "odd cells", id: 31, cells: 3 },
                { tag: "odd grid", id: 32, cells: 3 }, { tag: "no items", id: 33, cells: 0 }]
    }

    function test_2_whatIsLeftWorks(data) {
        const keyboard = keyboardStepping.window
        keyboardStepping.configure({}, data.id)
        keyboard.popup()
        compare(keyboard.root.model.count, data.cells)
        verify(keyboard.width < keyboard.screen.width && keyboard.height < keyboard.screen.height)
        clock.pass(10)
        wait(0)
        clock.pass(5000)
        verify(!keyboard.visible, "the scan comes to its end")

        const chooser = createTemporaryObject(chooserComponent, test)
        chooser.openEditor()
        chooser.editor.edit(data.id)
        const page = chooser.editor.pages.currentItem
        for (const index in page.layout.items) {
            page.selected(index)
            chooser.editor.pages.pop()
        }
        chooser.editor.window.hide()
        tryCompare(chooser, "editor", null)
    }
}
