import QtQuick 2.15
import QtTest 1.15
import Buttons 1.0

CommunicatorTestCase {
    property var panel

    function openByButton(stepping) {
        clock.freeze()
        panel = addButton({ currentActuator: "CommunicatorActuator", communicatorActuator: { stepping } })
        jobsDone.target = panel.button.actuator
        jobsDone.clear()
        tap(panel)
        verify(fullScreenGrid.visible)
    }

    // A little more than the steps take, so that the timers' rounding does not matter.
    function passSteps(count) {
        for (let step = 0; step < count; ++step)
            clock.pass(1020)
    }

    function highlighted() {
        return cells(slot => slot.targeted).map(slot => slot.speech)
    }

    function scanTo(name) {
        tap(panel)
        for (const stage of ["row", "cell"]) {
            for (let steps = 0; steps < 11 && !highlighted().includes(name); ++steps)
                passSteps(1)
            verify(highlighted().includes(name), `the ${stage} of ${name} is reached`)
            tap(panel)
        }
    }

    function test_rowsAreScannedSoManyTimesAndThenRest() {
        openByButton({ repeats: 2, firstStepDelay: 1000 })
        compare(highlighted(), [], "the press that opens does not start the scan")
        tap(panel)
        const rows = []
        for (; highlighted().length > 0 && rows.length < 20; passSteps(1))
            rows.push(cells(slot => slot.targeted)[0].spot.row)
        compare(rows, [0, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5])
    }

    function test_aQuickSecondPressRepeatsTheCell() {
        openByButton({})
        scanTo("s")
        clock.pass(800)
        tap(panel)
        compare(message, "ss")
        passSteps(1)
        compare(cells(slot => slot.targeted || slot.locked), [])

        scanTo("Phrases")
        tap(panel)
        compare(screenName(), "phraseLayout", "but not one that is gone")
    }

    function test_aLongPressSpeaks() {
        openByButton({})
        scanTo("q")
        panel.button.press()
        passSteps(3)
        panel.button.release()
        compare(message, "q")
        compare(highlighted(), [])
        choose("History")
        compare(suggested()[0], "q")
    }

    function test_speakingScanWaitsForTheVoiceButNotForAMutedOne() {
        config.store("fullScreen.stepping.speak", true)
        openByButton({})
        tap(panel)
        passSteps(3)
        compare(sapi.text, "row1")
        sapi.muteProgramVoice = true
        tap(panel)
        passSteps(1)
        compare(sapi.text, "Speak")
        sapi.muteProgramVoice = false
        config.store("fullScreen.stepping.speak", false)
    }

    function test_leavingFreesTheButtonAndKeepsTheChoices() {
        openByButton({})
        verify(panel.button.flags & ButtonModel.BypassRepress)
        choose("Numbers", "Settings", "frequency", "Back")
        scanTo("Exit")
        scanTo("Yes")
        verify(!fullScreenGrid.visible)
        compare([panel.button.flags, jobsDone.count], [0, 1])
        compare(savedEntry(panel.button).communicatorActuator.currentLetterState, 2)
        tap(panel)
        verify(fullScreenGrid.visible)
    }

    function test_aButtonThatIsRemovedClosesIt() {
        openByButton({})
        defaultFullscreenSleepListener.goingToSleep()
        defaultFullscreenSleepListener.wakingUp()
        scanTo("q")
        clock.thaw()
        removeButtons()
        tryVerify(() => !fullScreenGrid.visible && !fullScreenGrid.owner && !fullScreenGrid.wakeFunction, patience)
    }

    function test_itStaysClosedWhileSomethingElseIsOpen() {
        openByButton({})
        fullScreenGrid.closeFullScreen(false)
        textStepDialog.owner = main
        tap(panel)
        textStepDialog.owner = null
        phrases.editingPhrases = true
        tap(panel)
        phrases.editingPhrases = false
        verify(!fullScreenGrid.visible && !fullScreenGrid.owner)
        compare([panel.button.flags, jobsDone.count], [0, 3])
    }

    SignalSpy { id: jobsDone; signalName: "jobsDone" }
}
