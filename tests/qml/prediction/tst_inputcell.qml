import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/layouts"

TestCase {
    name: "InputCell"

    LayoutInputGridSteppingItem { id: cell; numberOfSuggestions: 4 }
    SignalSpy { id: done; target: suggestionsModule; signalName: "allActionsDone" }
    SignalSpy { id: updated; target: cell; signalName: "suggestionsUpdated" }

    function initTestCase() {
        suggestionsModule.loadVocabulary("en_US")
        done.wait(60000)
    }

    function suggestionsFor(text, cursor) {
        updated.clear()
        cell.inputField.text = text
        cell.inputField.cursorPosition = cursor === undefined ? text.length : cursor
        updated.wait(60000)
        return cell.suggestions
    }

    function test_completesTheWordBeforeTheCursor() {
        const words = suggestionsFor("I need h right now", 8)
        compare(words.length, 4)
        verify(words.includes("help"), words)
    }

    function test_offersWhatWasSpoken() {
        suggestionsModule.fillNgram("", "", "I need Zorblax.")
        compare(suggestionsFor("I need ")[0], "Zorblax")
    }

    function test_erosionFollowsTheSettings() {
        main.config.set("vocabulary.erosionSpeed", 4)
        main.config.set("vocabulary.erosionThres", 9)
        compare([suggestionsModule.erosionSpeed, suggestionsModule.erosionThres], [4, 9])
    }
}
