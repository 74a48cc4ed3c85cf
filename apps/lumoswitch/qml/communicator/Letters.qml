import QtQuick 2.15
import "board/items.js" as Items

// The language of the keys, and the order that its letters are in.
QtObject {
    property var layout: null
    property string usedLanguage
    property int currentLetterState: 0

    readonly property var letterStates: layout ? Items.letterStates(layout, usedLanguage) : []
    readonly property int index: Items.letterIndex(letterStates, currentLetterState)
    // The name of the overlay in use.
    readonly property string name: letterStates[index] ?? ""
    readonly property var choices: letterStates.map(state => state === name ? `[${state}]` : state)

    function choseLanguage() {
        usedLanguage = languageHolder.getNext(usedLanguage)
    }

    function choseLetterState() {
        currentLetterState = (index + 1) % letterStates.length
    }
}
