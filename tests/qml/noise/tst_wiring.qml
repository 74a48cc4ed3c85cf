import QtQuick 2.15
import QtTest 1.15
import ".."

// The real noise switch among the buttons, with a silent microphone.
ButtonTestCase {
    name: "NoiseWiring"

    function test_a_stored_use_listens_from_the_start_and_its_settings_are_saved() {
        tryVerify(() => nr.recording, patience)
        compare(nr.vadMode, 2)
        nr.setParameter("hum.txt", "uprbnd", 95)
        config.changed = true
        config.saveLumoswitch()
        const models = JSON.parse(desktop.readFile("config.json")).nrSettings.nrModelSettings
        compare(models.find(model => model.modelName === "hum.txt"),
                { modelName: "hum.txt", lwrbnd: 50, uprbnd: 95, loccut: 0.7 })
    }

    function test_a_ticked_model_presses_its_button_until_it_is_removed() {
        const panel = addButton({})
        press(control("General settings for this button", panel))
        press(control("Noise"))
        press(control("clap.txt"))
        verify(config.changed)
        compare(savedEntry(panel.button).noiseModels, ["clap.txt"])

        const before = panel.button.pressCount
        panel.button.actuator = null
        nr.recordPass("hum.txt")
        nr.recordPass("clap.txt")
        compare(panel.button.pressCount, before + 1)

        nr.removeModel("clap.txt")
        verify(config.changed)
        verify(!panel.button.hasModel("clap.txt"))
        tryVerify(() => controls("clap.txt").length === 0, patience)
    }

    function test_the_failure_sound_is_played_only_when_wanted_and_ends() {
        nr.recordFail()
        verify(!noHitSound.item)
        config.store("nrSettings.useFailSound", true)
        nr.recordFail()
        soundEnds.wait(patience)
    }

    function test_the_failure_sound_that_cannot_be_played_is_logged_once_and_sounds_no_alarm_data() {
        desktop.writeFile("damaged.wav", "This is no sound.")
        return [{ tag: "missing.wav" }, { tag: "damaged.wav" }]
    }

    function test_the_failure_sound_that_cannot_be_played_is_logged_once_and_sounds_no_alarm(data) {
        config.store("nrSettings.useFailSound", true)
        noHitSound.file = systemTasksModule.pathToUrl(desktop.productPath(data.tag))
        soundEnds.clear()
        desktop.listen()
        desktop.captureLog()
        // Each end lets the switch listen again.
        for (let miss = 1; miss <= 2; ++miss) {
            nr.recordFail()
            tryCompare(soundEnds, "count", miss, patience)
        }
        verify(!desktop.hasSounded())
        compare(desktop.takeLog().split("could not play").length - 1, 1)
    }

    function cleanup() {
        desktop.takeLog()
        noHitSound.file = systemTasksModule.soundUrl("failureSound.wav")
        removeButtons()
    }

    SignalSpy { id: soundEnds; target: noHitSound; signalName: "finished" }
}
