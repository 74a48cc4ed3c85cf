import QtQuick 2.15
import ".."

// Steps for tests of the communicator. Cells go by what is said of them: "a", "Space", "Speak".
ButtonTestCase {
    id: testCase

    readonly property Item communicator: fullScreenGrid.communicator
    readonly property string message: communicator ? communicator.composer.text : ""

    function open(settings, speakOutput = true, text = "") {
        fullScreenGrid.textToPlace = text
        fullScreenGrid.showGrid(settings ?? {}, layoutsConf.getLayoutById(6), speakOutput, testCase)
    }

    function cells(matches) {
        return communicator.board.cells.filter(matches)
    }

    function cell(name) {
        return cells(slot => slot.speech === name)[0] ?? null
    }

    function click(slot) {
        slot.cell.onClickFunction(slot.cell)
    }

    function choose(...names) {
        for (const name of names) {
            verify(cell(name), name + " is on the board")
            click(cell(name))
        }
    }

    function suggested() {
        return cells(slot => slot.node.acceptsSuggestions).map(slot => slot.key).filter(Boolean)
    }

    function screenName() {
        return communicator.currentItem.name
    }

    function cleanup() {
        clock.thaw()
        fullScreenGrid.closeFullScreen(false)
        removeButtons()
        if (communicator)
            communicator.composer.savedInput = ""
    }
}
