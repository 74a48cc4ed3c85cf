import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/layouts"
import "../controls.js" as Controls

// The layout editor, worked through its controls, which are found by their accessible names.
TestCase {
    id: test

    property var chooser
    readonly property var editor: chooser ? chooser.editor : null

    name: "LayoutEditor"

    Component { id: chooserComponent; LayoutChooser { onChosen: layoutId = id } }

    function has(name, window) {
        return Controls.find((window || editor.window).contentItem, name) !== null
    }

    function control(name, window) {
        const found = Controls.find((window || editor.window).contentItem, name)
        verify(found, "a control named " + name)
        return found
    }

    function click(name, window) { Controls.press(control(name, window)) }

    function type(name, text) {
        const field = control(name)
        field.remove(0, field.length)
        for (const character of text) {
            field.insert(field.length, character)
            field.textEdited()
        }
    }

    function pick(name, entry) { Controls.pick(control(name), entry) }

    function picker() {
        return Controls.findAll(editor.pages, rows => rows.picker && rows.picker.visible).map(rows => rows.picker)[0]
    }

    function close(button) {
        click(button)
        tryCompare(chooser, "editor", null)
    }

    function keys() {
        return layoutsConf.getLayoutById(30).items.map(item => item.key).join("")
    }

    function init() {
        layoutsConf.root.layouts.push({ name: "Mine", layoutID: 30, items: ["a", "b", "c"], grid: { columns: 3 } })
        chooser = createTemporaryObject(chooserComponent, test)
        chooser.openEditor()
    }

    function cleanup() {
        if (editor)
            close("Cancel")
        keyboardStepping.removeLayout(30)
        keyboardStepping.removeLayout(31)
    }

    function test_list() {
        compare(["Delete", "Copy", "Edit"].map(verb => has(verb + " ABC (ger)")), [false, true, false])
        click("Copy ABC (ger)")
        click("ABC (ger)-Copy")
        compare([editor.current, control("Default").checked], [31, false])

        click("Delete ABC (ger)-Copy")
        click("Cancel", editor.question)
        click("Delete ABC (ger)-Copy")
        click("OK", editor.question)
        compare([editor.current, has("ABC (ger)-Copy")], [1, false])

        click("Mine")
        close("Cancel")
        compare(chooser.layoutId, 30)
        compare(JSON.parse(desktop.readFile("layouts.json")).layouts.map(layout => layout.name), ["Mine"])
    }

    function test_aBuiltInLayoutShowsAllItsColumns() {
        click("Copy ABC (ger)")
        click("Edit ABC (ger)-Copy")
        const grid = Controls.findAll(editor.pages, item => item.cellWidth !== undefined)[0]
        waitForItemPolished(grid)
        verify(grid.contentWidth <= grid.width, grid.contentWidth + " fits in " + grid.width)
        click("Back")
    }

    function test_items() {
        const stale = gridStorage.getLGSI(layoutsConf.getLayoutById(30), test, false)
        click("Edit Mine")
        for (const [action, expected] of [["Move a back", "abc"], ["Move c forward", "abc"],
                                          ["Move a forward", "bac"], ["Move c back", "bca"],
                                          ["Add an item before c", "bica"], ["Add item", "bicai"]]) {
            click(action)
            compare(keys(), expected, action)
        }
        compare(layoutsConf.getLayoutById(30).grid.rows, 2)
        click("Remove b")
        click("Yes", editor.question)
        compare(keys(), "icai")

        type("Name", "ours")
        click("Back")
        click("ours")
        close("Ok")
        compare(keyboardStepping.layout.name, "ours")
        verify(stale.changePending)
    }

    function test_content() {
        click("Edit Mine")
        click("b")
        const node = layoutsConf.getLayoutById(30).items[1]
        type("Unicode", "\\u61\\u20ac")
        compare([node.key, control("Key").text], ["a€", "a€"])
        type("Alt key", "x")
        click("Pick a character for Alt key")
        tryVerify(() => has("0x9", picker()))
        click("0x9", picker())
        compare([node.altKey, control("Alt Unicode").text, picker()], ["x\t", "\\u78\\u9", undefined])

        pick("Function", "Window, Close")
        compare([node["function"], node.disabledInCommunicator], ["windowClose", true])
        pick("Function", "None")
        verify(!("function" in node) && !("disabledInCommunicator" in node))
        click("Speak")
        compare(node.speak, true)

        click("Add item")
        verify(!has("Alt key"))
        click("Keep open in communicator")
        compare([node.items.length, node.keepOpen], [1, true])
    }

    function test_appearanceAndGrid() {
        click("Edit Mine")
        click("a")
        const node = layoutsConf.getLayoutById(30).items[0]
        pick("Type", "2 lines")
        type("Lower text", "low")
        compare([node.appr.name, node.appr.lower], ["group", "low"])
        node.color = "#ff0000"
        pick("Type", "Image")
        verify(!has("Text color"))
        click("Reset colors")
        compare([node.color, node.textColor], ["", ""])

        control("Columns").value = 5
        control("Columns").valueModified()
        compare(node.grid.columns, 5)
        click("Long press selects key")
        verify(node.stepping.longPressSelects && !control("Long press changes scanning direction").enabled)
    }

    function test_everyOfferedFunctionExists() {
        click("Edit Mine")
        click("a")
        const node = layoutsConf.getLayoutById(30).items[0]
        const offered = control("Function").model.slice(1).map(label => {
            pick("Function", label)
            return node["function"]
        })
        compare(offered.sort(), Object.keys(keyboardStepping.window.output.functions).sort())
    }
}
