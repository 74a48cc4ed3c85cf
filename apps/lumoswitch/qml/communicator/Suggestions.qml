import QtQuick 2.15
import "phrases/phrases.js" as Phrases
import "text.js" as Rules

// Fills the board's suggestion cells from one of several sources.
Item {
    id: suggestions

    required property Item board
    required property Composer composer
    // The lists of the sources `mainFraseSuggestion` and `getLetterStates`.
    property var categoryPhrases: []
    property var letterChoices: []

    property string suggestionFunction: "getCompletion"
    property int suggestionIndex: 0
    // The words of the lines that were spoken, newest first.
    property var historyList: []
    readonly property var suggestionButtons: board.cells.filter(slot => slot.node.acceptsSuggestions)

    function useSource(name) {
        suggestionFunction = name
        suggestionIndex = 0
        placeSuggestions()
    }

    // Takes the next source, and gives the name of the overlay that goes with it.
    function toggleHistory() {
        const [source, subState] = ({
            getCompletion: ["getHistory", "history"],
            getHistory: ["getFromPhrases", "phraseSuggestion"]
        })[suggestionFunction] ?? ["getCompletion", "ehdotukset"]
        useSource(source)
        return subState
    }

    function changeSuggestion(steps) {
        suggestionIndex += steps
        placeSuggestions()
    }

    function appendToHistory(line) {
        historyList = Rules.appendToHistory(historyList, suggestionsModule.getWords(line))
        useSource(suggestionFunction)
    }

    // Asks word prediction again.
    function refresh() {
        if (board.inputCell)
            board.inputCell.setSuggestions()
    }

    function placeSuggestions() {
        if (!composer.field)
            return
        const list = sources[suggestionFunction]()
        suggestionIndex = Math.max(0, Math.min(suggestionIndex, list.length - suggestionButtons.length))
        const typed = suggestionFunction === "getCompletion"
                ? suggestionsModule.getLastWord(composer.text.slice(0, composer.cursor)) : ""
        suggestionButtons.forEach((slot, index) => slot.setSuggestion(
                Rules.inTypedCase(list[suggestionIndex + index] ?? "", typed, composer.usingUpperCase)))
        board.shareFontSize(suggestionButtons, 50)
    }

    function inputSuggestion(slot) {
        if (slot.key === "")
            return
        if (suggestionFunction === "getFromPhrases")
            composer.completePhrase(slot.key)
        else
            composer.completeWord(slot.key)
    }

    visible: false
    onLetterChoicesChanged: placeSuggestions()

    QtObject {
        id: sources

        function getCompletion() { return suggestions.board.inputCell.suggestions }
        function getHistory() { return suggestions.historyList }
        function getLetterStates() { return suggestions.letterChoices }
        function mainFraseSuggestion() { return suggestions.categoryPhrases }

        function getFromPhrases() {
            const beginning = Rules.phraseBeginning(suggestions.composer.text)
            return Phrases.texts(phrases.loadedPhrases.phrases, localeConfig.root.current)
                          .filter(phrase => Rules.startsWithIgnoringCase(phrase, beginning))
        }
    }

    Connections {
        target: suggestions.board.inputCell

        function onSuggestionsUpdated() {
            if (suggestions.suggestionFunction !== "getHistory")
                suggestions.suggestionIndex = 0
            suggestions.placeSuggestions()
        }
    }

    Connections {
        target: suggestions.composer
        function onUsingUpperCaseChanged() { suggestions.placeSuggestions() }
    }

    Connections {
        target: suggestions.board
        function onResized() { suggestions.placeSuggestions() }
    }

    Connections {
        target: suggestionsModule
        function onAllActionsDone() { suggestions.refresh() }
    }
}
