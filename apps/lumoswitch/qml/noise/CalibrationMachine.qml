import QtQml 2.15
import QtQml.StateMachine 1.0

// The course of an automatic calibration: which sound is asked for next, and what the user can do about it.
StateMachine {
    id: machine

    enum Entry { Sample, ShouldPass, ShouldFail }

    readonly property var mainTestSequence: [0, 0, 2, 1, 2, 0, 1, 2, 1, 2, 0, 0]
    readonly property var furtherTests: [0, 0, 0, 1, 1, 2, 2]
    property var testSequense: mainTestSequence
    property int round: -1
    // Whether the sound that is asked for should pass.
    property bool shouldPass: true
    property bool heardNothing: false
    property bool testInProgress: false

    readonly property bool atStart: initialising.active
    readonly property bool isRecording: recording.active
    readonly property bool betweenSamples: testing.active
    readonly property bool atResult: result.active

    // What the user asks for.
    signal record()
    signal redoLast()
    signal improve()
    signal startOver()

    // What the noise switch answers.
    signal sampled(int variance)
    signal evaluated()

    signal notStarted()
    signal testDone()

    // Sorted here rather than by a guard on the transitions: each time Qt tests a SignalTransition's
    // guard, it keeps one more reference to this document's imports, so that they are never freed.
    onSampled: {
        if (variance > 0)
            recording.heard()
        else if (variance === 0)
            recording.missed()
    }

    function setNextRound() {
        if (++round >= testSequense.length)
            return testDone()
        const entry = testSequense[round]
        shouldPass = entry !== CalibrationMachine.ShouldFail
        nr.setExpectation(entry !== CalibrationMachine.Sample, shouldPass)
    }

    function addMoreTests() {
        const left = furtherTests.slice()
        const shuffled = furtherTests.map(() => left.splice(Math.floor(Math.random() * left.length), 1)[0])
        testSequense = testSequense.concat(shuffled)
        testInProgress = true
        --round
    }

    initialState: calibration

    State {
        id: calibration
        initialState: initialising

        SignalTransition { signal: machine.startOver; targetState: cleanup }

        State {
            id: initialising
            onEntered: {
                nr.resetCalibration()
                machine.round = -1
                machine.testSequense = machine.mainTestSequence
                machine.heardNothing = false
                machine.testInProgress = false
                machine.setNextRound()
            }

            SignalTransition { signal: machine.record; targetState: recording }
        }

        State {
            id: recording

            // The sample had a sound in it, or only silence.
            signal heard()
            signal missed()

            onEntered: {
                machine.testInProgress = true
                machine.heardNothing = false
                if (!nr.startRecording())
                    machine.notStarted()
            }

            SignalTransition { signal: recording.heard; targetState: testing }
            SignalTransition {
                signal: recording.missed
                targetState: rerecord
                onTriggered: machine.heardNothing = true
            }
            SignalTransition {
                signal: machine.notStarted
                targetState: testing
                onTriggered: {
                    machine.heardNothing = true
                    --machine.round
                }
            }
        }

        // Entering it moves on by one, so whoever wants the same entry again steps back first.
        State {
            id: testing
            onEntered: machine.setNextRound()
            onExited: machine.heardNothing = false

            SignalTransition { signal: machine.record; targetState: recording }
            SignalTransition { signal: machine.redoLast; targetState: rerecord; onTriggered: --machine.round }
            SignalTransition { signal: machine.testDone; targetState: handling }
        }

        State {
            id: rerecord

            signal done()

            onEntered: {
                nr.reRecordLast()
                --machine.round
                done()
            }

            SignalTransition { signal: rerecord.done; targetState: testing }
        }

        State {
            id: handling
            onEntered: nr.calibrate()

            SignalTransition { signal: machine.evaluated; targetState: result }
        }

        State {
            id: result
            onEntered: machine.testInProgress = false

            SignalTransition { signal: machine.improve; targetState: testing; onTriggered: machine.addMoreTests() }
        }

        State {
            id: cleanup

            signal done()

            onEntered: {
                nr.stopRecording()
                done()
            }

            SignalTransition { signal: cleanup.done; targetState: initialising }
        }
    }
}
