import QtQuick 2.15
import "qrc:/qml/noise" as Noise
import ".."
import "../controls.js" as Controls

// The settings page, against a stand-in for the noise switch.
ButtonTestCase {
    id: test

    property Item page

    function shows(text) {
        return Controls.findAll(page, item => item.text === text).length > 0
    }

    function see(text) {
        tryVerify(() => shows(text), patience, text)
    }

    function click(name) {
        press(control(name, page))
    }

    function lamp(caption) {
        return controls(caption, page).find(item => item.radius > 0).Accessible.checked
    }

    function takeCalls(name) {
        return nr.calls.splice(0).filter(call => !name || call.startsWith(name))
    }

    // One recording of a calibration.
    function give(variance) {
        click("Start recording")
        see("Stop recording")
        nr.recording = false
        nr.testResult(variance, 30, false, false, false, false)
        tryVerify(() => !shows("Stop recording") && (shows("Abort test") || shows("Finish")), patience)
    }

    function giveAll(count) {
        for (let i = 0; i < count; ++i)
            give(50)
    }

    function init() {
        nr.availableModels = ["hum.txt", "clap.txt"]
        nr.recording = false
        nr.starts = true
        nr.evaluation = [0, 5, 1, 2]
        config.store("useNoiseRecognition", false)
        page = createTemporaryObject(pages, test)
        wait(0)
        takeCalls()
        config.changed = false
    }

    function cleanup() {
        clock.thaw()
    }

    function test_use_and_dont_use_are_edits_and_the_other_modes_are_not() {
        nr.starts = false
        click("Use")
        verify(!config.root.useNoiseRecognition)
        click("Train")
        click("Test")
        verify(!config.changed)

        nr.starts = true
        click("Use")
        verify(config.root.useNoiseRecognition && config.changed)
        config.changed = false
        click("Don't use")
        verify(!config.root.useNoiseRecognition && config.changed)
        compare(takeCalls("setMode"), [0, 2, 3, 0, 4].map(mode => "setMode " + mode))
    }

    function test_removal_asks_first() {
        click("Remove model")
        see("Remove model hum.txt?")
        click("Cancel")
        click("Remove model")
        click("Accept")
        compare(takeCalls("removeModel"), ["removeModel hum.txt"])

        nr.availableModels = []
        click("Remove model")
        verify(!shows("Accept"))
    }

    function test_training() {
        click("Train")
        const name = control("Name: ", page)
        for (const refused of ["", "two words", "a-b", "../x", "x.TXT"]) {
            enter(name, refused)
            click("Start")
            verify(!nr.recording && shows("Model name may only contain numbers, letters and _"), refused)
        }

        clock.freeze()
        enter(name, "Höm_1.txt")
        click("Start")
        compare(takeCalls("setNewModelName"), ["setNewModelName Höm_1.txt"])
        verify(shows("Training in progress...") && lamp("Recording"))
        clock.pass(9400)
        verify(nr.recording)
        clock.pass(200)
        verify(!nr.recording)

        nr.trainingProgress(1, 3)
        verify(shows("Training session 1/3. Wait 30sec before continuing") && !name.enabled)
        click("Abort")
        compare(takeCalls("abortTraining").length, 1)
        verify(name.enabled)

        nr.trainingProgress(1, 3)
        nr.trainingFail("notEnoughSilence")
        verify(shows("Not enought silence") && name.enabled && name.text !== "")
        nr.trainingPass()
        verify(shows("Give new model name and press start") && name.text === "")
    }

    function test_manual_test_shows_each_models_limits_and_sends_only_edits() {
        click("Test")
        click("Manual")
        const bounds = control("Bounds", page)
        takeCalls()
        control("Available models", page).incrementCurrentIndex()
        tryVerify(() => bounds.first.value === 150 && bounds.second.value === 200, patience)
        compare(takeCalls("set"), ["setTestTarget clap.txt", "setParameter clap.txt loccut 0.5"])
        verify(!config.changed)

        bounds.second.increase()
        bounds.second.moved()
        slide(control("Dist. cutoff", page), 45)
        compare(takeCalls(), ["lwrbnd 150", "uprbnd 201", "loccut 0.45"].map(call => "setParameter clap.txt " + call))
        verify(config.changed)

        nr.testResult(77, 61, false, true, true, true)
        verify(shows("77") && shows("61"))
        compare(["Passes test: ", "Passes variance: ", "Has data: ", "Passes top center: "].map(lamp),
                [false, true, true, false])
    }

    function test_calibration_repeats_what_was_not_heard_and_applies_its_limits() {
        click("Test")
        see("Test 0/12")
        give(0)
        verify(shows("No voice detected. Redoing the test.") && shows("Test 1/12") && !shows("Rerecord"))
        verify(!control("Manual", page).enabled)
        giveAll(3)
        click("Rerecord")
        see("Test 3/12")
        verify(shows("Give a noise that should not pass") && !shows("No voice detected. Redoing the test."))

        nr.starts = false
        click("Start recording")
        see("No voice detected. Redoing the test.")
        nr.starts = true
        giveAll(10)
        compare(nr.samples.join(""), "002120121200")
        see("9 of 12 tests passed. There were 2 false negatives and 1 false positives.")
        compare(takeCalls("setParameter"),
                ["lwrbnd 48", "uprbnd 300", "loccut 1"].map(call => "setParameter hum.txt " + call))
        verify(config.changed)

        nr.evaluation = [-1, -1, -1, -1]
        click("Try to improve")
        see("Test 13/19")
        giveAll(7)
        compare(nr.samples.slice(12).sort().join(""), "0001122")
        see("Error performing calibration.")
        click("Finish")
        see("Test 0/12")
        compare(nr.samples, [])
    }

    function test_calibration_starts_over_when_aborted_or_the_model_changes() {
        click("Test")
        give(50)
        click("Abort test")
        see("Test 0/12")
        tryVerify(() => control("Manual", page).enabled, patience)

        give(50)
        click("Start recording")
        see("Stop recording")
        control("Available models", page).incrementCurrentIndex()
        see("Test 0/12")
        verify(!nr.recording)
        compare(nr.samples, [])

        nr.availableModels = []
        verify(shows("Select a model and press start.") && shows("Test 0/12"))
    }

    name: "NoisePage"
    visible: true

    Component { id: pages; Noise.NoisePage { width: 800 } }

    QtObject {
        id: nr

        property var calls: []
        property bool starts: true
        property var samples: []
        property int expected
        property var evaluation

        property var availableModels: []
        property bool usable: true
        property bool recording: false
        property int vadMode: 0
        property int noiseTimeout: 500

        signal testResult(real vari, real toppeak, bool pass, bool passvar, bool isLoca, bool hasPeaks)
        signal trainingPass()
        signal trainingFail(string reason)
        signal trainingProgress(int currentSessions, int maxSessions)
        signal modelParameters(string mName, int lwrbnd, int uprbnd, real loccut)
        signal calibrationResult(int lower, int upper, int loccut)
        signal evaluationResult(int inactive, int total, int fPos, int fNeg)

        function note(...words) { calls.push(words.join(" ")) }
        function setMode(mode) { note("setMode", mode); recording = false }
        function startRecording() { return recording = starts }
        function listen() { return startRecording() }
        function stopRecording() { recording = false }
        function abortTraining() { note("abortTraining") }
        function setNewModelName(name) { note("setNewModelName", name) }
        function setTestTarget(name) { note("setTestTarget", name) }
        function removeModel(name) { note("removeModel", name) }
        function setParameter(model, name, value) { note("setParameter", model, name, value) }
        function getModelParameters(name) {
            modelParameters(name, ...(name === "hum.txt" ? [20, 40] : [150, 200]), 0.5)
        }
        function setExpectation(isTest, shouldPass) { expected = !isTest ? 0 : shouldPass ? 1 : 2 }
        function reRecordLast() { samples.pop() }
        function resetCalibration() { samples = [] }

        function calibrate() {
            if (evaluation[0] >= 0)
                calibrationResult(48, 320, 108)
            evaluationResult(...evaluation)
        }

        onTestResult: samples.push(expected)
    }
}
