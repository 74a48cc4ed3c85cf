import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/layouts"
import "../controls.js" as Controls

TestCase {
    id: test

    name: "LayoutCells"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component { id: treeCell; LayoutGridSteppingItem {} }
    Component { id: textCell; LayoutTextGridSteppingItem {} }
    Component { id: categoryCell; LayoutGridSteppingCategoryItem {} }
    Component { id: inputCell; LayoutInputGridSteppingItem {} }
    SignalSpy { id: vocabularyLoaded; target: suggestionsModule; signalName: "allActionsDone" }

    function initTestCase() {
        clock.freeze()
    }

    function build(component, node, properties) {
        const cell = createTemporaryObject(component, test, properties)
        cell.setLayout(node)
        return cell
    }

    function fullScreenCell(component, node) {
        return build(component, node, { fullScreen: true, contentSetsSize: false, width: 300, height: 150 })
    }

    function textsIn(item) {
        return Controls.findAll(item, child => child.elide !== undefined).map(line => line.text)
    }

    function test_grid_data() {
        return [
            { tag: "fewer items than columns", count: 3, grid: { columns: 6 }, expected: [3, 1] },
            { tag: "rows worked out", count: 36, grid: { columns: 6, rows: 0 }, expected: [6, 6] },
            { tag: "rows given", count: 4, grid: { columns: 2, rows: 3 }, expected: [2, 3] },
            { tag: "too few rows", count: 5, grid: { columns: 2, rows: 1 }, expected: [2, 3] },
            { tag: "no columns", count: 8, grid: { columns: 0, rows: 2 }, expected: [4, 2] },
            { tag: "no grid", count: 9, expected: [3, 3] }
        ]
    }

    function test_grid(data) {
        const grid = build(treeCell, { items: Array(data.count).fill("x"), grid: data.grid }).layout.grid
        compare([grid.columns, grid.rows], data.expected)
    }

    function test_kindsAndCaptions() {
        const tree = build(treeCell, { grid: { columns: 3 }, items: [
            "x",
            { appr: { name: "video" } },
            { appr: { name: "text", text: [{ lang: "fi_FI", translation: "ei" }] } },
            { appr: { name: "text", text: [{ lang: "en_US", translation: "no" }] } },
            { appr: { name: "group", upper: "!", lower: "Symbols" }, items: ["?"], grid: { columns: 1 } }
        ] })
        compare(tree.subItems.map(cell => cell.caption), ["x", "", "no", "Symbols"])
        compare(tree.model.get(0).layout.key, "x")
        compare(tree.model.get(3).model.count, 1)
    }

    function test_everyCellIsAsLargeAsTheLargestCaption() {
        const tree = build(treeCell, { grid: { columns: 3, cellWidth: 40, cellHeight: 200 }, items: [
            "i", "a wide one", { appr: { name: "image", source: "home.svg" } }
        ] })
        tree.setIconSize(900)
        const widthAt = points => {
            tree.setFontSize(points)
            tree.setSubitemDiemsions()
            return tree.subItems[0].width
        }
        const width = widthAt(24)
        compare(width, Math.ceil(tree.subItems[1].textElement.implicitWidth))
        verify(tree.subItems.every(cell => cell.width === width && cell.height === 200))
        compare(tree.layout.grid.cellWidthScale, width / 40)
        compare(tree.subItems[2].iconSize, Math.floor(0.75 * Math.min(width, 200)))
        verify(widthAt(11) < width && widthAt(42) > width)
        compare(widthAt(24), width, "sizes do not drift")
    }

    function test_mouse_data() {
        return [
            { tag: "clicks", cooldown: 0, onPress: false, counts: [0, 1, 1, 2, 2, 3] },
            { tag: "cool-down", cooldown: 500, onPress: false, counts: [0, 1, 1, 1, 1, 2] },
            { tag: "on press", cooldown: 500, onPress: true, counts: [1, 1, 1, 1, 2, 2] }
        ]
    }

    // The second press starts within the cool-down and outlasts it.
    function test_mouse(data) {
        let selections = 0
        const cell = fullScreenCell(textCell, { pressCooldown: data.cooldown })
        cell.clickOnPress = data.onPress
        cell.onClickFunction = () => ++selections
        const counts = []
        for (const heldFor of [0, 600, 0]) {
            mousePress(cell)
            verify(cell.buttonPressed)
            counts.push(selections)
            clock.pass(heldFor)
            mouseRelease(cell)
            counts.push(selections)
        }
        compare(counts, data.counts)
    }

    function test_fittedCaption() {
        const cell = fullScreenCell(textCell, { appr: { text: "a" } })
        const label = cell.textElement
        verify(label.getFontSize() > 40 && label.implicitHeight <= label.height)
        label.setText("a wide word")
        verify(label.implicitWidth <= label.width)
        label.setFontSize(12)
        compare(label.getFontSize(), 12)

        label.isSingleLine = false
        label.toUpperCase()
        label.setText("I am extraordinarily hungry")
        compare(textsIn(label), ["I AM", "EXTRAORDINARILY HUNGRY"])
        compare(label.getFontSize(), label.minimumFontSize)
    }

    function test_captionStaysLegibleInADarkTheme() {
        main.config.store("colors.currentTheme", 1)
        const cell = build(textCell, { appr: { text: "a" } })
        compare(cell.textColor, "#bcbcbc")
        cell.targetLocked = true
        cell.targeted = true
        clock.pass(200)
        compare(cell.textColor, "#000000")
        main.config.store("colors.currentTheme", 0)
    }

    function test_overlays() {
        const cell = fullScreenCell(textCell, {
            key: "a", acceptsSuggestions: true, functionParameters: [1], appr: { text: "A", width: 2, height: 1 }
        })
        cell.setCurrentState()
        cell.setSubstate({ dummy: true, key: "ignored" })
        compare([cell.currentState.key, cell.getFunctionParameters()], ["a", [1]])
        cell.setSubstate({ key: "", acceptsSuggestions: false, functionParameters: [2], appr: { text: "B" } })
        compare([cell.currentState.key, cell.currentState.acceptsSuggestions, cell.caption], ["", true, "B"])
        compare(cell.getFunctionParameters(), [2])

        cell.xPos = 3
        compare([2, 3, 4, 5].map(column => cell.isInLine(column, false)), [false, true, true, false])
        compare([0, 1].map(row => cell.isInLine(row, true)), [true, false])
    }

    function test_categoryShowsItsPictureOrElseItsText() {
        const cell = fullScreenCell(categoryCell, { appr: { text: "Food", source: "" } })
        compare([textsIn(cell), cell.layout.speech], [["Food"], "Food"])
        compare(cell.fillColor, interfaceConfig.fsCategroyFill)
        cell.setAppr({ text: "Home", source: "home.svg", isCategory: false })
        compare([textsIn(cell), cell.layout.speech], [[], "Home"])
        compare(cell.imageElement.source, "image://gfx/home.svg;210x105")
        compare(cell.fillColor, interfaceConfig.fsFillColor)
    }

    function test_inputSuggestsForTheTextBeforeTheCursor() {
        const cell = fullScreenCell(inputCell, {})
        let updates = 0
        cell.suggestionsUpdated.connect(() => ++updates)
        suggestionsModule.loadVocabulary("en_US")
        tryVerify(() => vocabularyLoaded.count > 0, 60000)
        suggestionsModule.fillNgram("", "", "zyzzyva quokka")
        cell.numberOfSuggestions = 4
        cell.inputField.text = "zy"
        cell.inputField.text = "zyz quo"
        cell.inputField.cursorPosition = 3
        clock.pass(10)
        compare([updates, cell.suggestions[0]], [1, "zyzzyva"])
    }

    function test_inputFillsItsCell() {
        const cell = fullScreenCell(inputCell, { textColor: "red" })
        compare(cell.inputField.font.pixelSize, 124)
        compare(cell.inputField.color, "#ff0000")
    }
}
