import QtQuick 2.15
import Buttons 1.0
import "../alarm" as Alarms
import "board"
import "board/items.js" as Items
import "phrases" as Phrases
import "text.js" as Rules

// The content of the communicator's window: the board, and what choosing its cells does.
ScreenArea {
    id: communicator

    required property var config
    property var layout: null
    property QtObject themeBox
    property bool speakOutput: true
    // The message began as a line of another program.
    property bool hadInitialText: false
    // The screen on show, or null.
    property var currentItem: null

    readonly property alias board: board
    readonly property alias composer: composer
    readonly property alias letters: letters
    readonly property alias fullScreenMachine: fullScreenMachine
    readonly property bool alarmPlaying: alarm.running

    signal closeWanted(bool saveInput)
    signal shutdownWanted()
    // The window is to close, and these parts are to be typed into the program behind it.
    signal writeWanted(var parts)

    // Without a `seed` the message that was kept at the last stop comes back.
    function start(seed) {
        hadInitialText = !!seed
        composer.savedInput = seed ?? composer.savedInput
        composer.justUsedSuggestion = false
        letters.usedLanguage = config.usedLanguage || localeConfig.root.current
        letters.currentLetterState = config.currentLetterState
        alarm.actuator.load(config.alarm)
        navigation.setLayout(config.launchPhrase ? "phraseLayout" : "mainLayout")
    }

    function stop(saveInput) {
        composer.clearsAfterSpeech = false
        composer.detach()
        // A code left in the field would leave the exits open the next time.
        if (!saveInput || (config.exitCode.usesCode && d.holdsExitCode()))
            composer.savedInput = ""
        board.clear()
        currentItem = null
        navigation.pathToCurrent = []
        alarm.stopAlarm()
    }

    function setSubState(name) {
        fullScreenMachine.toRest()
        board.setSubState(name)
    }

    function clickSelectFunction(slot) {
        if (Items.needsCode(slot.current.isExit, slot.node.isShutdown, config.exitCode) && !d.holdsExitCode())
            return
        if (!slot.keySoundExempt)
            feedback.give(slot.speech)

        if (slot.functionName !== "")
            functions.run(slot.functionName, slot)
        else if (slot.current.subState)
            setSubState(slot.current.subState)
        else if (slot.key !== "")
            d.type(slot)
        d.refreshCells()
    }

    function speak(text, endWithEnter) {
        console.log("speaking text " + LogText.withheld(text))
        suggestions.appendToHistory(text)
        suggestionsModule.fillNgram("", "", text)
        suggestionsModule.increaseUsage()
        if (speakOutput) {
            // What could not be spoken stays, to be read instead.
            composer.clearsAfterSpeech = false
            composer.clearsAfterSpeech = sapi.speakUser(text) && config.cleanOnSpeak
        } else {
            writeWanted(Rules.output(config.onlyUpper ? text.toUpperCase() : text, composer.cursor, endWithEnter,
                                     hadInitialText))
        }
    }

    function toggleAlarm() {
        fullScreenMachine.toRest()
        if (alarm.running)
            alarm.stopAlarm()
        else
            alarm.startAlarm()
    }

    onAlarmPlayingChanged: d.showAlarmState()

    QtObject {
        id: d

        function holdsExitCode() {
            return composer.text === communicator.config.exitCode.code
        }

        function type(slot) {
            if (slot.node.acceptsSuggestions)
                composer.typePhrase(slot.key)
            else if (slot.key === "\b" && !communicator.speakOutput && composer.text === "")
                communicator.speak(slot.key, false)
            else
                composer.type(slot.key)
        }

        function setGrid(screenLayout, substate) {
            composer.detach()
            communicator.currentItem = screenLayout
            board.build(screenLayout)
            board.inputCell.numberOfSuggestions = 4
            suggestions.useSource(screenLayout.defaultSuggestionFunction ?? "getCompletion")
            composer.attach(board.inputCell.inputField)

            if (screenLayout.setLetters)
                functions.setLetters()
            if (!communicator.speakOutput && screenLayout.hasAlarm)
                board.setSubState("writeControls")
            else if (!communicator.speakOutput)
                board.setSubStateByFunction("writeControls")
            showAlarmState()
            if (substate !== "")
                board.setSubState(substate)

            categories.placeCategories()
            suggestionsModule.loadVocabulary(letters.usedLanguage)
            suggestions.placeSuggestions()
            refreshCells()
        }

        function showAlarmState() {
            if (communicator.currentItem)
                board.setSubStateByFunction(alarm.running ? "halyytysPaalla" : "halyytysPois")
        }

        // Brings up to date the cells that show a setting.
        function refreshCells() {
            board.cells.filter(slot => slot.captionFunction).forEach(slot => functions.run(slot.captionFunction, slot))
            board.cellsThatDo("toggleUpper").forEach(slot => slot.marked = composer.usingUpperCase === 2)
        }
    }

    Board {
        id: board

        config: communicator.config
        subStates: communicator.layout ? communicator.layout.subStates : []
        area: communicator.area
        upperCase: composer.usingUpperCase > 0
        alarmPlaying: alarm.running
        onClicked: communicator.clickSelectFunction(slot)

        LoadProgress { z: 1; over: board.cells[0] ?? null }
    }

    RowScanner {
        id: fullScreenMachine

        running: communicator.currentItem !== null && config.useStepping
        cells: board.cells
        rows: board.grid.rows
        config: communicator.config.stepping
        speaks: main.config.root.fullScreen.stepping.speak
        onChosen: communicator.clickSelectFunction(cell)
        onLongPress: functions.speak()
    }

    Navigation {
        id: navigation

        screenLayouts: communicator.layout ? communicator.layout.layouts : []
        onOpened: d.setGrid(screenLayout, substate)
    }

    Suggestions {
        id: suggestions

        board: board
        composer: composer
        categoryPhrases: categories.currentPhrases
        letterChoices: letters.choices
    }

    Composer { id: composer; onlyUpper: communicator.config.onlyUpper }
    Letters { id: letters; layout: communicator.layout }
    Phrases.Categories { id: categories; board: board; onSwitched: suggestions.useSource("mainFraseSuggestion") }
    PressFeedback { id: feedback; active: communicator.currentItem !== null }
    Alarms.Alarm { id: alarm; startPermisionFunction: () => communicator.config.alarm.showAlarm }
    CellFunctions { id: functions }
}
