import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/communicator/board/area.js" as Area
import "qrc:/qml/communicator/board/placement.js" as Placement
import "qrc:/qml/communicator/text.js" as Rules

TestCase {
    // The cursor is written as "|".
    function edited(marked, rule) {
        const line = marked.replace("|", "")
        const edit = rule(line, marked.indexOf("|"))
        return line.slice(0, edit.from) + edit.text + "|" + line.slice(edit.to)
    }

    function test_completingAWord() {
        for (const [before, word, after] of [
            ["I wa|", "want", "I want |"],
            ["Hel|", "hello", "Hello |"],
            ["so hy|vä.", "hyvin", "so hyvin |."],
            ["Hel|", "water", "water |"],
            ["5|", "euros", "5euros |"]
        ])
            compare(edited(before, (line, cursor) => Rules.completeWord(line, cursor, word)), after)
    }

    function test_completingAPhrase() {
        for (const [before, after] of [
            ["i want to|", "I want to eat. |"], ["Hello.|", "Hello. I want to eat. |"],
            ["Well,  I|", "Well,  I want to eat. |"]
        ])
            compare(edited(before, line => Rules.completePhrase(line, "I want to eat.")), after)
    }

    function test_removing() {
        for (const [before, after] of [["one two |", "one |"], ["one t|wo three", "one |three"], ["|", "|"]])
            compare(edited(before, Rules.removeWord), after)
        for (const [before, after] of [["ab|c", "a|c"], ["|a", "|a"], ["a\ud83d\ude00|", "a|"]])
            compare(edited(before, Rules.removeCharacter), after)
    }

    function test_historyKeepsTwentyWordsOrTheWholeLine() {
        const words = Array.from({ length: 25 }, (_, index) => "w" + index)
        const history = Rules.appendToHistory(["old"], words)
        compare(history, words)
        compare(Rules.appendToHistory(history, ["new", "w1", "new"]), ["new", "w1", "w0"].concat(words.slice(2, 19)))
    }

    function test_enterSplitsTheLineAtTheCursor() {
        const sent = (...given) => Rules.output(...given).map(part => part.string + (part.endWithEnter ? "\n" : ""))
        compare(sent("abcd", 2, true, false), ["ab\n", "cd"])
        compare(sent("abcd", 4, true, true), ["abcd\n"])
        compare(sent("abcd", 2, false, true), ["abcd"])
        compare(sent("", 0, true, true), ["\n", "\b"])
    }

    function test_tallCellsAreScannedWithEachOfTheirRows() {
        const items = [[1, 1], [1, 2], [1, 1], [2, 2]].map(([width, height]) => ({ appr: { width, height } }))
        const cells = Placement.place(items, 2).map((spot, index) => ({ spot, index }))
        compare([0, 1, 2].map(row => Placement.cellsInRow(cells, row).map(cell => cell.index)), [[0, 1], [2, 1], [3]])
        compare([0, 1, 2].map(row => Placement.rowAfter(cells, row)), [1, 2, 4])
    }

    function test_theAreaComesBackAsItWasStoredOnAnyScreen() {
        for (const screen of [{ width: 1366, height: 768 }, { width: 3840, height: 2160 }]) {
            const scale = {
                scaleX: x => Math.round(x * screen.width / 1600), unscaleX: x => x * 1600 / screen.width,
                scaleY: y => Math.round(y * screen.height / 900), unscaleY: y => y * 900 / screen.height
            }
            const restored = area => Area.fromSettings(Area.toSettings(area, screen, scale), screen, scale)
            const area = { x: 17, y: 93, width: 1201, height: 655, horSpacing: 1, verSpacing: 3 }
            compare(restored(area), area)
            compare(restored(Object.assign({}, area, { x: 9000 })), Area.whole(screen), "out of reach")
        }
    }
}
