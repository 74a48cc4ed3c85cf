import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

CommunicatorTestCase {
    function test_capitalsLastOneLetterOrUntilFurtherNotice() {
        open()
        choose("Capitals", "Comma", "a", "b", "Capitals", "Capitals", "c", "d")
        verify(cell("Capitals").marked)
        choose("Capitals", "e", "Left", "Backspace")
        compare(message, ",AbCe")

        open({ onlyUpper: true })
        compare(cell("Capitals"), null)
        choose("a", "b")
        compare(message, "AB")
    }

    function test_aSuggestionKeepsTheTypedCapitalAndGivesWayToPunctuation() {
        open()
        choose("Capitals", "t", "h", "a", "n", "k")
        tryVerify(() => suggested().includes("Thanks"), patience)
        choose("Thanks")
        compare(message, "Thanks ")
        choose("Exclamation mark", "Exclamation mark")
        compare(message, "Thanks! !")
    }

    function test_historyAndPhrasesTakeTurnsAsSuggestions() {
        open({}, true, "one two three four five")
        choose("Speak", "Clear", "History")
        compare(suggested(), ["one", "two", "three", "four"])
        choose("Next", "Next")
        compare(suggested(), ["two", "three", "four", "five"])

        choose("w", "h", "e", "n", "Find phrase")
        compare(suggested(), ["When will you come?", "When will we leave?"])
        choose("When will we leave?", "Words", "Left")
        compare(message, "When will we leave? ")
    }

    function test_theMessageOutlastsScreensAndTheExit() {
        open({}, true, "seed")
        choose("s", "Phrases", "Hello.", "Letters", "Exit", "No", "Exit")
        verify(cell("Exit?"))
        choose("Yes")
        verify(!fullScreenGrid.visible)

        fullScreenGrid.showGrid({}, layoutsConf.getLayoutById(6), true, main)
        compare(message, "seeds Hello.")
    }

    function test_categoriesChangeThePhrases() {
        open({ launchPhrase: true })
        const standard = ["Hello.", "Thank you.", "I'm bored.", "Yes.", "No."]
        compare(suggested(), standard)
        choose("Wants")
        compare(suggested()[4], "I want to eat.")
        compare(cells(slot => slot.speech === "Wants").map(slot => slot.marked), [true, false], "and its name shows")
        choose("Wants")
        compare(suggested(), standard)
    }

    function test_theSpokenMessageGoesUnlessItIsEditedMeanwhile() {
        open({ cleanOnSpeak: true }, true, "hi")
        choose("Speak", "a")
        sapi.speechDone()
        compare(message, "hia")
        choose("Speak")
        compare(message, "hia")
        tryCompare(this, "message", "", patience)
    }

    function test_theExitCodeGuardsEveryWayOut() {
        const exits = () => cells(slot => slot.current.isExit)
        open({ exitCode: { usesCode: true, code: "12" } })
        choose("Numbers", "1")
        compare(exits().map(slot => slot.speech), ["", "", ""], "settings, exit and power are blank")
        exits().forEach(click)
        choose("Phrases")
        exits().forEach(click)
        compare(screenName(), "phraseLayout")

        choose("Letters", "Numbers", "2")
        click(exits()[1])
        choose("Yes")
        fullScreenGrid.showGrid({ exitCode: { usesCode: true, showShutDown: true } }, layoutsConf.getLayoutById(6),
                                true, main)
        compare(message, "", "the code is not left behind")
        choose("Shut down")
        verify(cell("Shutdown the computer?"))
    }

    function test_lettersComeBackWholeAfterOtherOverlays() {
        open({ usedLanguage: "fr_FR", currentLetterState: 7 })
        choose("a", "More characters", "ç", "Letters", "Numbers", "Letters", "Question mark", "More characters", "œ")
        compare(message, "aç?œ")
    }

    function test_theAlarmRingsOnEveryScreenUntilStopped() {
        open()
        choose("Alarm", "Phrases")
        defaultFullscreenSleepListener.goingToSleep()
        verify(communicator.alarmPlaying)
        choose("Stop alarm", "Alarm")
        fullScreenGrid.closeFullScreen(false)
        verify(!communicator.alarmPlaying)

        open({ alarm: { showAlarm: false } })
        compare(cell("Alarm"), null)
        open({ alarm: { showAlarm: false } }, false)
        verify(cell("Enter") && cell("Write"))
    }

    function test_adjustmentsAreStoredAndStayWithinBounds() {
        open()
        choose("Numbers", "Settings", "Default position", "Height minus", "Horizontal position plus")
        for (let presses = 0; presses < 8; ++presses)
            choose("Vertical gap minus")
        choose("Colors and sounds", "Louder", "Quieter", "Theme", "Click sound")
        verify(cell("Volume 9") && cell("Dark") && cell("Pop"))
        verify(config.changed)

        open()
        const board = communicator.board
        compare([board.x, board.y, board.width, board.height], [5, 0, Screen.width, Screen.height - 5])
        compare(board.spacing, Qt.size(5, 0))
    }

    function test_launchingHandsItsChoicesBackAndSurvivesSleep() {
        main.lumoswitch.launchFullScreen(false, true, "line")
        verify(!main.lumoswitch.allowFullscreenToOpen())
        choose("Numbers", "Settings", "Language", "Layout")
        compare(suggested(), ["azerty", "[abcdef(fr)]", "fréquence"])

        defaultFullscreenSleepListener.goingToSleep()
        verify(main.lumoswitch.allowFullscreenToOpen())
        compare([config.root.fullScreen.usedLanguage, config.root.fullScreen.currentLetterState], ["fr_FR", 1])
        defaultFullscreenSleepListener.wakingUp()
        verify(cell("é") && cell("Write"))
    }

    function test_theDwellClickerSleepsOnAcrossTheHandOver() {
        tabWin.useDefaultLeft = false
        tabWin.dwellSleeping = true
        open()
        verify(!tabWin.assisting && fullScreenGrid.dwellSleeping && fullScreenGrid.useDefaultLeft)
        fullScreenGrid.putToSleep(false)
        fullScreenGrid.closeFullScreen(false)
        verify(tabWin.assisting && !tabWin.dwellSleeping && !tabWin.useDefaultLeft)
    }
}
